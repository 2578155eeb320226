#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"

namespace gl {
class GpuTexture;
}

/// The inside of a texture, for the renderer and the atlases. Colours are premultiplied by alpha
/// from here on, so that filtering draws no dark fringes.
struct Texture::Data {
    int width = 0;
    int height = 0;
    Format format = Format::Rgba;
    bool repeatsX = false;
    bool repeatsY = false;
    /// How many times it is halved for drawing small.
    int mipLevels = 0;
    /// The most and the fewest screen pixels across that one of its pixels has covered so far,
    /// along the axis where it was shrunk the most; the fewest are 0 where they are not known. If
    /// the texture can load its pixels again, the graphics card gets no more detail than the most
    /// call for, and its halvings only as far down as the fewest call for.
    float largestScale = 0;
    float smallestScale = std::numeric_limits<float>::infinity();
    /// The frame that measured it last. A texture whose copy leaves the graphics card is measured
    /// anew by the frames that draw it next, unless this one did.
    std::int64_t measuredIn = -1;

    /// Empty until something is written.
    std::vector<std::uint8_t> pixels;
    /// Gives the pixels of a texture that keeps no copy of them, halved so many times as `Halve`
    /// halves them. Asked for less detail, it need never hold them all.
    std::function<std::vector<std::uint8_t>(int halvings)> load;
    /// The rows that the graphics card has yet to get, the end excluded.
    int staleFrom = 0;
    int staleTo = 0;

    /// Expires with the graphics device.
    std::weak_ptr<gl::GpuTexture> gpu;

    int bytesPerPixel() const { return format == Format::Rgba ? 4 : 1; }
};

/// Averages each square of four pixels of four bytes into one, as the graphics card would for a
/// smaller copy, so many times; a last odd row or column is left out. The size follows.
std::vector<std::uint8_t> Halve(std::vector<std::uint8_t> pixels, int& width, int& height,
                                int times = 1);

/// The four channels of each pixel of an image file, as they are stored. They stay where the
/// decoder put them: a copy would hold them twice.
struct DecodedImage {
    struct Free {
        void operator()(std::uint8_t* pixels) const;
    };

    int width = 0;
    int height = 0;
    std::unique_ptr<std::uint8_t[], Free> pixels;

    std::span<const std::uint8_t> view() const {
        return {pixels.get(), pixels ? std::size_t{4} * width * height : 0};
    }

    /// Without pixels if the bytes are neither PNG nor JPEG.
    static DecodedImage From(std::string_view bytes);
};
