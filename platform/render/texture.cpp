/*
 * Holds a texture's pixels in memory, premultiplied by alpha when they have four channels, and
 * notes which rows have changed. Decode runs an image file through DecodedImage::From, makes a
 * texture with Create and passes the pixels to Write, where the premultiplying is done. PixelAt
 * reads the same store and divides the alpha out again.
 */
#include "platform/render/texture.h"

#include <algorithm>

#include <fmt/format.h>
#include <stb_image.h>

#include "platform/core/error.h"
#include "platform/render/texture_data.h"

namespace {

constexpr int largestSide = 8192;
constexpr int photoMipLevels = 4;

void Premultiply(std::uint8_t* pixel, int count) {
    for (; count > 0; --count, pixel += 4) {
        if (pixel[3] == 255) continue;
        // Adding 127 rounds to the nearest: 3 at alpha 128 gives 511 / 255 = 2, where plain
        // division would give 1.
        for (int i = 0; i < 3; ++i) pixel[i] = (pixel[i] * pixel[3] + 127) / 255;
    }
}

/// One halving of four-byte pixels.
std::vector<std::uint8_t> HalveOnce(const std::vector<std::uint8_t>& pixels, int& width,
                                    int& height) {
    const int halfWidth = std::max(1, width / 2), halfHeight = std::max(1, height / 2);
    std::vector<std::uint8_t> half(std::size_t{4} * halfWidth * halfHeight);
    for (int y = 0; y < halfHeight; ++y) {
        // The clamp matters for a side of one pixel, which cannot shrink: its only row is then
        // read as both above and below.
        const std::uint8_t* above = &pixels[std::size_t{4} * std::min(2 * y, height - 1) * width];
        const std::uint8_t* below =
            &pixels[std::size_t{4} * std::min(2 * y + 1, height - 1) * width];
        std::uint8_t* to = &half[std::size_t{4} * y * halfWidth];
        for (int x = 0; x < halfWidth; ++x) {
            const int left = 4 * std::min(2 * x, width - 1),
                      right = 4 * std::min(2 * x + 1, width - 1);
            for (int channel = 0; channel < 4; ++channel, ++to) {
                *to =
                    static_cast<std::uint8_t>((above[left + channel] + above[right + channel] +
                                               below[left + channel] + below[right + channel] + 2) /
                                              4);
            }
        }
    }
    width = halfWidth;
    height = halfHeight;
    return half;
}

}  // namespace

std::vector<std::uint8_t> Halve(std::vector<std::uint8_t> pixels, int& width, int& height,
                                int times) {
    for (; times > 0; --times) pixels = HalveOnce(pixels, width, height);
    return pixels;
}

DecodedImage DecodedImage::From(std::string_view bytes) {
    // The library reads other formats too, with decoders that downloads should not reach.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) return {};
    const auto* start = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0;
    // This reads only the header, so an oversized picture is turned down before memory is taken
    // for its pixels.
    if (!stbi_info_from_memory(start, length, &width, &height, nullptr)) return {};
    if (std::max(width, height) > largestSide) return {};

    std::unique_ptr<std::uint8_t[], Free> pixels(
        stbi_load_from_memory(start, length, &width, &height, nullptr, 4));
    if (!pixels) return {};
    return {width, height, std::move(pixels)};
}

void DecodedImage::Free::operator()(std::uint8_t* pixels) const {
    stbi_image_free(pixels);
}

Texture::Texture(std::unique_ptr<Data> data) : data_(std::move(data)) {}
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Create(int width, int height, Format format) {
    if (std::min(width, height) < 1 || std::max(width, height) > largestSide) {
        throw ArgumentError(fmt::format("A texture cannot be {}x{}", width, height));
    }
    return std::make_shared<Texture>(
        std::make_unique<Data>(Data{.width = width, .height = height, .format = format}));
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    const DecodedImage image = DecodedImage::From(bytes);
    // Null also stands for a picture that is damaged or has a side above largestSide; Create would
    // throw for the latter.
    if (!image.pixels) return nullptr;
    auto texture = Create(image.width, image.height);
    texture->data().mipLevels = photoMipLevels;
    texture->Write(0, 0, image.width, image.height, image.view());
    return texture;
}

int Texture::width() const {
    return data_->width;
}
int Texture::height() const {
    return data_->height;
}
Texture::Format Texture::format() const {
    return data_->format;
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    Data& data = *data_;
    const std::size_t depth = data.bytesPerPixel();
    // Negative values are ruled out first, so the subtractions cannot overflow and no negative
    // number gets into the unsigned product.
    if (std::min({x, y, width, height}) < 0 || width > data.width - x || height > data.height - y ||
        pixels.size() < depth * width * height) {
        throw ArgumentError("The pixels do not fit the texture");
    }
    // The first write makes the whole store, zeroed, so that pixels not yet written are
    // transparent; later writes find the size already right.
    data.pixels.resize(depth * data.width * data.height);
    for (int row = 0; row < height; ++row) {
        std::uint8_t* target = data.pixels.data() + depth * ((y + row) * data.width + x);
        std::copy_n(pixels.data() + depth * row * width, depth * width, target);
        if (data.format == Format::Rgba) Premultiply(target, width);
    }
    // One range covers all pending rows: 10 to 20 joined by 30 to 40 becomes 10 to 40. An empty
    // range starts afresh at y, or its old start would count as pending.
    data.staleFrom = data.staleFrom < data.staleTo ? std::min(data.staleFrom, y) : y;
    data.staleTo = std::max(data.staleTo, y + height);
}

Color Texture::PixelAt(int x, int y) const {
    if (data_->pixels.empty() || x < 0 || y < 0 || x >= width() || y >= height())
        return Color::clear;
    const std::uint8_t* pixel = &data_->pixels[(y * width() + x) * data_->bytesPerPixel()];
    // This must come before alpha is read: the format has one byte a pixel, so there is no
    // pixel[3].
    if (format() == Format::DistanceField) return Color::white.WithAlpha(pixel[0] / 255.f);
    if (pixel[3] == 0) return Color::clear;
    const float alpha = pixel[3];
    // Stored colour over stored alpha gives the straight colour, but for rounding: 200 at alpha
    // 100 is kept as 78 and read as 0.78, not 0.784.
    return {pixel[0] / alpha, pixel[1] / alpha, pixel[2] / alpha, alpha / 255};
}
