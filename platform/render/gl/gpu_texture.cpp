#include "platform/render/gl/gpu_texture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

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
        std::clamp(std::max(data.mipLevels - halvingsLeftOut, data.mipLevels > 0 ? 1 : 0), 0,
                   static_cast<int>(std::bit_width(side)) - 1);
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

GpuTexture::GpuTexture(Texture::Data& data, int halvingsLeftOut, const Loader& load,
                       bool sendAtOnce) {
    // Pixels that are loaded are halved before they are sent, for what the card's own halving
    // costs a renderer in software: a shader compiled at the first texture, which delays the
    // first picture.
    const bool isRgba = data.format == Texture::Format::Rgba;
    const int halvings = isRgba ? halvingsLeftOut : 0;
    int width = data.width, height = data.height;
    // The pixels sent, and then their halvings.
    std::vector<std::vector<std::uint8_t>> levels;
    if (data.load) {
        Guarded([&] {
            std::vector<std::vector<std::uint8_t>> loaded =
                load(halvings, isRgba ? MipLevelsSeen(data, halvings) : 0);
            int halvedWidth = width, halvedHeight = height;
            for (int i = 0; i < halvings; ++i) {
                halvedWidth = std::max(1, halvedWidth / 2);
                halvedHeight = std::max(1, halvedHeight / 2);
            }
            if (loaded.empty() || loaded.front().size() != std::size_t{1} * halvedWidth *
                                                               halvedHeight *
                                                               data.bytesPerPixel()) {
                throw Error("The pixels loaded do not fit the texture");
            }
            levels = std::move(loaded);
            width = halvedWidth;
            height = halvedHeight;
            halvingsLeftOut_ = halvings;
        });
    }
    const bool halvedHere = !levels.empty() && isRgba;
    if (levels.empty() && data.pixels.empty()) {
        levels.emplace_back(static_cast<std::size_t>(width) * height * data.bytesPerPixel());
    }
    mipLevels_ = MipLevelsSeen(data, halvingsLeftOut_);
    const int mipLevels = mipLevels_;

    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    // Room for just the levels sent. Given them one by one, a driver may make room for a halving
    // of each size down to a pixel at the first, and keep it.
    glTexStorage2D(GL_TEXTURE_2D, mipLevels + 1, Layout(data) == GL_RGBA ? GL_RGBA8 : GL_R8, width,
                   height);
    layout_ = Layout(data);
    if (!halvedHere) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, layout_, GL_UNSIGNED_BYTE,
                        levels.empty() ? data.pixels.data() : levels.front().data());
        if (mipLevels > 0) glGenerateMipmap(GL_TEXTURE_2D);
    } else {
        // What was loaded with its halvings holds them already.
        levels.resize(mipLevels + 1);
        for (int level = 0; level <= mipLevels; ++level) {
            std::vector<std::uint8_t>& pixels = levels[level];
            if (level > 0 && pixels.empty()) {
                // Sent at once, each level goes before the next is made from it, so that they
                // are never all held.
                std::vector<std::uint8_t>& above =
                    sendAtOnce ? levels[level - 1] : unsent_.back().pixels;
                pixels = sendAtOnce ? Halve(std::move(above), width, height)
                                    : Halve(above, width, height);
            } else if (level > 0) {
                width = std::max(1, width / 2);
                height = std::max(1, height / 2);
            }
            if (sendAtOnce) {
                glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, layout_,
                                GL_UNSIGNED_BYTE, pixels.data());
                if (level > 0) std::vector<std::uint8_t>().swap(levels[level - 1]);
            } else {
                unsent_.push_back({std::move(pixels), width, height});
            }
        }
    }
    data.staleFrom = data.staleTo = 0;

    const auto set = [](GLenum parameter, GLint value) {
        glTexParameteri(GL_TEXTURE_2D, parameter, value);
    };
    set(GL_TEXTURE_WRAP_S, data.repeatsX ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    set(GL_TEXTURE_WRAP_T, data.repeatsY ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    set(GL_TEXTURE_MIN_FILTER, mipLevels > 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

std::size_t GpuTexture::SendSome(std::size_t bytes) {
    glBindTexture(GL_TEXTURE_2D, name_);
    std::size_t sent = 0;
    while (!unsent_.empty() && bytes > 0) {
        Level& level = unsent_[sentLevels_];
        const std::size_t rowBytes = std::size_t{4} * level.width;
        const int rows = static_cast<int>(std::clamp<std::size_t>(
            bytes / rowBytes, 1, static_cast<std::size_t>(level.height - sentRows_)));
        glTexSubImage2D(GL_TEXTURE_2D, sentLevels_, 0, sentRows_, level.width, rows, layout_,
                        GL_UNSIGNED_BYTE, &level.pixels[rowBytes * sentRows_]);
        sentRows_ += rows;
        sent += rowBytes * rows;
        bytes -= std::min(bytes, rowBytes * rows);
        if (sentRows_ < level.height) continue;
        std::vector<std::uint8_t>().swap(level.pixels);
        sentRows_ = 0;
        if (++sentLevels_ == std::ssize(unsent_)) unsent_.clear();
    }
    return sent;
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
