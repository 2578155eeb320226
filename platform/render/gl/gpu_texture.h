#pragma once

#include <cstdint>
#include <functional>
#include <vector>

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

    /// The pixels of a texture that can load them again, as `data.load` gives them, and then as
    /// many of their halvings for drawing small as `mipLevels` asks for, or fewer.
    using Loader =
        std::function<std::vector<std::vector<std::uint8_t>>(int halvings, int mipLevels)>;

    /// Leaves it bound to the active unit. A texture that can load its pixels again gets them from
    /// `load`; the halvings that it does not give are made here. Unless it is sent at once, what
    /// was loaded is sent by `SendSome`.
    GpuTexture(Texture::Data& data, int halvingsLeftOut, const Loader& load,
               bool sendAtOnce = true);
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    int halvingsLeftOut() const { return halvingsLeftOut_; }
    /// Whether the card has all its pixels. Sending a large page takes a while, and a frame that
    /// nobody sees can send a part of it.
    bool isComplete() const { return unsent_.empty(); }
    /// Sends about so many bytes more of what it has yet to get, at least a row, and gives how
    /// many it sent. Leaves it bound to the active unit.
    std::size_t SendSome(std::size_t bytes);
    int mipLevels() const { return mipLevels_; }
    bool hasStencil() const { return stencil_ != 0; }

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

    struct Level {
        std::vector<std::uint8_t> pixels;
        int width = 0, height = 0;
    };
    /// The levels, each let go once it is sent; empty once all are.
    std::vector<Level> unsent_;
    int sentLevels_ = 0;
    int sentRows_ = 0;
    GLenum layout_ = GL_RGBA;
};

}  // namespace gl
