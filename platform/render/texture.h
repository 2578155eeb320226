#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/core/color.h"

/// Pixels to draw with. They reach the graphics card when first drawn, so a headless run can make
/// and change textures freely. Rows run from the top, where v is 0.
class Texture {
public:
    enum class Format {
        Rgba,           ///< Four bytes a pixel, straight alpha.
        DistanceField,  ///< One byte a pixel: the distance to a shape's edge, which lies at 128.
    };

    /// How many pixels outside the edge a distance field falls to 0.
    static constexpr int fieldReach = 8;

    /// Transparent to begin with.
    static std::shared_ptr<Texture> Create(int width, int height, Format format = Format::Rgba);
    /// From the bytes of a PNG or JPEG file; null if they are neither.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);

    ~Texture();

    int width() const;
    int height() const;
    Format format() const;

    /// Replaces a rectangle with tightly packed rows.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

    /// What was written or decoded there; what a camera drew is not seen. Clear outside.
    Color PixelAt(int x, int y) const;

    struct Data;
    explicit Texture(std::unique_ptr<Data> data);
    /// For the renderer.
    Data& data() const { return *data_; }

private:
    std::unique_ptr<Data> data_;
};
