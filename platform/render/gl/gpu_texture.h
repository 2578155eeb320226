#pragma once

#include <GLES3/gl3.h>

#include "platform/render/texture.h"

namespace gl {

/// A texture's copy on the graphics card.
class GpuTexture {
public:
    /// How many halvings of the texture have not been drawn from so far, by its largest scale. Only
    /// a texture that can load its pixels again is ever sent smaller than it is.
    static int HalvingsUnseen(const Texture::Data& data);
    /// How many of its halvings to send with what is sent of a texture: those down to the one that
    /// the card has drawn from so far, by its smallest scale, and at least one. All of them cost a
    /// third more than the texture, and what is only drawn near its own size needs none. A texture
    /// that cannot load its pixels again, or that nothing has measured, gets all of them.
    static int MipLevelsSeen(const Texture::Data& data, int halvingsLeftOut);

    /// Leaves it bound to the active unit.
    GpuTexture(Texture::Data& data, int halvingsLeftOut);
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    int halvingsLeftOut() const { return halvingsLeftOut_; }
    int mipLevels() const { return mipLevels_; }

    /// Binds it to the active unit, and sends what has been written since the last time.
    void Bind(Texture::Data& data);
    /// Makes it what is drawn into.
    void BindAsTarget();
    /// Gives it a stencil, while it is what is drawn into, unless it has one. Tells whether it was
    /// given one, which is not yet cleared.
    bool AddStencil(const Texture::Data& data);

private:
    GLuint name_ = 0;
    GLuint framebuffer_ = 0;
    GLuint stencil_ = 0;
    int halvingsLeftOut_ = 0;
    int mipLevels_ = 0;
};

}  // namespace gl
