#include "platform/render/gl/gpu_texture.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/render/texture_data.h"

namespace gl {
namespace {

GLenum Layout(const Texture::Data& data) {
    return data.format == Texture::Format::Rgba ? GL_RGBA : GL_RED;
}

/// Whether it is measured as it is drawn, and can be sent again with more or less of it.
bool Measured(const Texture::Data& data) {
    return data.load && data.format == Texture::Format::Rgba;
}

/// The halving nearest in size to a triangle that gives `scale` screen pixels to a pixel of the
/// texture as it is sent.
int NearestHalving(float scale) {
    const float shrinking = -std::log2(scale);
    return shrinking <= 0.5f ? 0 : static_cast<int>(std::ceil(shrinking + 0.5f)) - 1;
}

}  // namespace

int GpuTexture::HalvingsUnseen(const Texture::Data& data) {
    if (!Measured(data) || data.mipLevels == 0 || data.largestScale <= 0) return 0;
    // The card draws from the halving nearest in size, and never from those above it.
    return std::min(NearestHalving(data.largestScale), data.mipLevels);
}

int GpuTexture::MipLevelsSeen(const Texture::Data& data, int halvingsLeftOut) {
    // Halving stops at a pixel.
    const auto side = static_cast<unsigned>(
        std::max({data.width >> halvingsLeftOut, data.height >> halvingsLeftOut, 1}));
    const int levels =
        std::clamp(data.mipLevels - halvingsLeftOut, 0, static_cast<int>(std::bit_width(side)) - 1);
    // What has not been measured may be drawn at any size.
    if (!Measured(data) || !(data.smallestScale > 0) || std::isinf(data.smallestScale)) {
        return levels;
    }
    // The card draws from the halving nearest in size, or from a larger one by the shader's bias.
    const int seen =
        NearestHalving(data.smallestScale * std::exp2(static_cast<float>(halvingsLeftOut)));
    // A renderer in software builds its shaders for whether each texture of a batch has halvings
    // at all. One without would need builds of its own for each batch that it joins, which cost
    // more memory than the quarter of its pixels that one halving takes, and a pause each.
    return std::clamp(seen, std::min(levels, 1), levels);
}

GpuTexture::GpuTexture(Texture::Data& data, int halvingsLeftOut) {
    // Pixels that are loaded are halved before they are sent, for what the card's own halving
    // costs a renderer in software: a shader compiled at the first texture, which delays the
    // first picture.
    const int halvings = data.format == Texture::Format::Rgba ? halvingsLeftOut : 0;
    int width = data.width, height = data.height;
    std::vector<std::uint8_t> loaded;
    if (data.load) {
        Guarded([&] {
            std::vector<std::uint8_t> pixels = data.load(halvings);
            int halvedWidth = width, halvedHeight = height;
            for (int i = 0; i < halvings; ++i) {
                halvedWidth = std::max(1, halvedWidth / 2);
                halvedHeight = std::max(1, halvedHeight / 2);
            }
            if (pixels.size() !=
                std::size_t{1} * halvedWidth * halvedHeight * data.bytesPerPixel()) {
                throw Error("The pixels loaded do not fit the texture");
            }
            loaded = std::move(pixels);
            width = halvedWidth;
            height = halvedHeight;
            halvingsLeftOut_ = halvings;
        });
    }
    const bool halvedHere = !loaded.empty() && data.format == Texture::Format::Rgba;
    if (loaded.empty() && data.pixels.empty()) {
        loaded.resize(static_cast<std::size_t>(width) * height * data.bytesPerPixel());
    }
    mipLevels_ = MipLevelsSeen(data, halvingsLeftOut_);
    const int mipLevels = mipLevels_;

    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    // Room for just the levels sent. Given them one by one, a driver may make room for a halving
    // of each size down to a pixel at the first, and keep it.
    glTexStorage2D(GL_TEXTURE_2D, mipLevels + 1, Layout(data) == GL_RGBA ? GL_RGBA8 : GL_R8, width,
                   height);
    const auto send = [&](int level, const std::vector<std::uint8_t>& pixels) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, Layout(data), GL_UNSIGNED_BYTE,
                        pixels.data());
    };
    send(0, loaded.empty() ? data.pixels : loaded);
    if (halvedHere) {
        for (int level = 1; level <= mipLevels; ++level)
            send(level, loaded = Halve(std::move(loaded), width, height));
    } else if (mipLevels > 0) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    data.staleFrom = data.staleTo = 0;

    const auto set = [](GLenum parameter, GLint value) {
        glTexParameteri(GL_TEXTURE_2D, parameter, value);
    };
    set(GL_TEXTURE_WRAP_S, data.repeatsX ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    set(GL_TEXTURE_WRAP_T, data.repeatsY ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    set(GL_TEXTURE_MIN_FILTER, mipLevels > 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

GpuTexture::~GpuTexture() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
    glDeleteTextures(1, &name_);
}

void GpuTexture::Bind(Texture::Data& data) {
    glBindTexture(GL_TEXTURE_2D, name_);
    if (data.staleFrom >= data.staleTo) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, data.staleFrom, data.width, data.staleTo - data.staleFrom,
                    Layout(data), GL_UNSIGNED_BYTE,
                    &data.pixels[data.staleFrom * data.width * data.bytesPerPixel()]);
    data.staleFrom = data.staleTo = 0;
    if (mipLevels_ > 0) glGenerateMipmap(GL_TEXTURE_2D);
}

void GpuTexture::BindAsTarget() {
    if (framebuffer_) return glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
}

bool GpuTexture::AddStencil(const Texture::Data& data) {
    // Most targets never see a mask, such as the film that bubbles are drawn on, and a stencil
    // as large as the screen is megabytes.
    if (stencil_) return false;
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, data.width, data.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              stencil_);
    return true;
}

}  // namespace gl
