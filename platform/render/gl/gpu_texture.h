#pragma once

#include <GLES3/gl3.h>

#include "platform/render/texture.h"

namespace gl {

/// A texture's copy on the graphics card.
class GpuTexture {
public:
    /// Leaves it bound to the active unit.
    explicit GpuTexture(Texture::Data& data);
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    /// Binds it to the active unit, and sends what has been written since the last time.
    void Bind(Texture::Data& data);
    /// Makes it what is drawn into.
    void BindAsTarget(const Texture::Data& data);

private:
    GLuint name_ = 0;
    GLuint framebuffer_ = 0;
    GLuint stencil_ = 0;
};

}  // namespace gl
