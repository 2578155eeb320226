#include "platform/render/atlas.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/core/error.h"
#include "platform/core/static.h"
#include "platform/render/texture_data.h"
#include "platform/scene/resources.h"

namespace {

using Folder = std::map<std::string, std::shared_ptr<const Sprite::Data>, std::less<>>;
Static<std::map<std::string, Folder, std::less<>>> folders;

constexpr int repeatingMipLevels = 6;
/// Threads that decode a page's sprites beside the one that asks for it.
constexpr std::size_t decodingHelpers = 3;
/// The most bytes that the sprites being decoded at once may hold. A page's loading is often the
/// peak of the memory that the game takes, so the helpers wait while large sprites are decoded; a
/// larger one is decoded alone.
constexpr std::size_t decodingBudget = std::size_t{8} << 20;
/// What decoding a sprite holds for each byte of its pixels: the decoder inflates the file's rows
/// beside the pixels that it makes of them.
constexpr std::size_t decodingCopies = 2;

std::filesystem::path ArtFile(const std::string& name) {
    return Resources::assetFolder() / "art" / name;
}

DecodedImage Decode(const AtlasEntry& entry) {
    std::string bytes;
    {
        std::ostringstream file;
        file << std::ifstream(ArtFile(entry.file), std::ios::binary).rdbuf();
        bytes = std::move(file).str();
    }
    DecodedImage image = DecodedImage::From(bytes);
    if (!image.pixels || image.width != entry.width || image.height != entry.height) {
        throw FormatError("The picture of the sprite \"" + entry.path + "\" is damaged");
    }
    return image;
}

/// Copies a sprite's rows to `origin`, where its top left goes in rows of `stride` pixels, with
/// its edges continued into the margin if it has a solid edge.
void Place(const AtlasEntry& entry, const std::uint8_t* pixels, std::uint8_t* origin, int stride) {
    const int margin = entry.solidEdge ? AtlasEntry::padding : 0;
    for (int y = -margin; y < entry.height + margin; ++y) {
        const std::uint8_t* from = &pixels[std::clamp(y, 0, entry.height - 1) * entry.width * 4];
        std::uint8_t* to = origin + std::ptrdiff_t{4} * y * stride;
        const int last = (entry.width - 1) * 4;
        std::memcpy(to, from, entry.width * 4);
        for (int step = 1; step <= margin; ++step) {
            std::memcpy(to - step * 4, from, 4);
            std::memcpy(to + last + step * 4, from + last, 4);
        }
    }
}

/// The cells of a sprite on a page, `width` by `height` pixels whose top left lies `offsetX` and
/// `offsetY` before the sprite's, as `Place` would put the sprite there, halved once. It reads the
/// sprite's pixels where they are, so that the cells are never held at full detail.
std::vector<std::uint8_t> HalveCells(const AtlasEntry& entry, const std::uint8_t* pixels,
                                     int offsetX, int offsetY, int width, int height) {
    const int margin = entry.solidEdge ? AtlasEntry::padding : 0;
    // Where in a row of the sprite each column of the cells takes its pixel from, or -1 for none.
    std::vector<int> columns(width);
    for (int x = 0; x < width; ++x) {
        const int from = x - offsetX;
        columns[x] = from < -margin || from >= entry.width + margin
                         ? -1
                         : 4 * std::clamp(from, 0, entry.width - 1);
    }
    // Rows outside the sprite and its margin are transparent.
    const std::vector<std::uint8_t> clear(std::size_t{4} * entry.width);
    const auto row = [&](int y) {
        const int from = y - offsetY;
        if (from < -margin || from >= entry.height + margin) return clear.data();
        return &pixels[std::size_t{4} * std::clamp(from, 0, entry.height - 1) * entry.width];
    };
    const int halfWidth = width / 2, halfHeight = height / 2;
    std::vector<std::uint8_t> half(std::size_t{4} * halfWidth * halfHeight);
    for (int y = 0; y < halfHeight; ++y) {
        const std::uint8_t *above = row(2 * y), *below = row(2 * y + 1);
        if (above == clear.data() && below == clear.data()) continue;
        std::uint8_t* to = &half[std::size_t{4} * y * halfWidth];
        for (int x = 0; x < halfWidth; ++x, to += 4) {
            const int left = columns[2 * x], right = columns[2 * x + 1];
            if (left < 0 && right < 0) continue;
            const int first = left < 0 ? right : left, second = right < 0 ? left : right;
            // A column outside counts as transparent.
            const int weight = left < 0 || right < 0 ? 0 : 1;
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = above[first + channel] + below[first + channel] +
                                weight * (above[second + channel] + below[second + channel]);
                to[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

/// Puts a sprite on a page that is halved so many times. Its cells of the grid, those that it and
/// its margin touch, are halved on their own: no square of four pixels that a halving averages
/// lies across two sprites' cells, so the page comes out as if it had been halved whole.
void Paste(const AtlasEntry& entry, int halvings, std::uint8_t* page, int pageWidth) {
    DecodedImage image = Decode(entry);
    if (halvings == 0) {
        return Place(entry, image.pixels.get(),
                     page + (std::ptrdiff_t{entry.y} * pageWidth + entry.x) * 4, pageWidth);
    }
    constexpr int grid = AtlasEntry::padding;
    const int margin = entry.solidEdge ? AtlasEntry::padding : 0;
    const auto down = [](int at) { return at / grid * grid; };
    const int left = down(entry.x - margin), top = down(entry.y - margin);
    int width = down(entry.x + entry.width + margin + grid - 1) - left;
    int height = down(entry.y + entry.height + margin + grid - 1) - top;
    std::vector<std::uint8_t> cells =
        HalveCells(entry, image.pixels.get(), entry.x - left, entry.y - top, width, height);
    image = {};
    width /= 2;
    height /= 2;
    cells = Halve(std::move(cells), width, height, halvings - 1);
    for (int row = 0; row < height; ++row) {
        std::memcpy(
            page +
                (std::size_t{1} * ((top >> halvings) + row) * pageWidth + (left >> halvings)) * 4,
            &cells[std::size_t{4} * row * width], std::size_t{4} * width);
    }
}

/// The page's pixels, halved so many times.
std::vector<std::uint8_t> LoadPage(const std::vector<AtlasEntry>& entries, int width, int height,
                                   int halvings) {
    // Each sprite is halved on its own where its cells lie on a grid that the halvings keep.
    constexpr int grid = AtlasEntry::padding;
    const bool onGrid = halvings <= std::countr_zero(static_cast<unsigned>(grid)) &&
                        std::ranges::all_of(entries, [](const AtlasEntry& entry) {
                            return entry.x % grid == 0 && entry.y % grid == 0;
                        });
    if (!onGrid) return Halve(LoadPage(entries, width, height, 0), width, height, halvings);

    const int pageWidth = width >> halvings;
    std::vector<std::uint8_t> page(std::size_t{4} * pageWidth * (height >> halvings));
    // Decoding is most of the wait, and each sprite has a file and a place of its own.
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::condition_variable released;
    std::size_t decoding = 0;
    const auto pasteSome = [&] {
        for (std::size_t i; (i = next++) < entries.size();) {
            const std::size_t bytes = decodingCopies * 4 * entries[i].width * entries[i].height;
            {
                std::unique_lock lock(mutex);
                released.wait(lock,
                              [&] { return decoding == 0 || decoding + bytes <= decodingBudget; });
                decoding += bytes;
            }
            const auto release = [&] {
                {
                    const std::lock_guard lock(mutex);
                    decoding -= bytes;
                }
                released.notify_all();
            };
            try {
                Paste(entries[i], halvings, page.data(), pageWidth);
            } catch (...) {
                release();
                throw;
            }
            release();
        }
    };
    std::vector<std::future<void>> helpers;
    const auto helperCount = std::min<std::size_t>(
        {entries.size() - 1, std::thread::hardware_concurrency(), decodingHelpers});
    for (std::size_t i = 0; i < helperCount; ++i) {
        helpers.push_back(std::async(std::launch::async, pasteSome));
    }
    pasteSome();
    for (std::future<void>& helper : helpers) helper.get();
    return page;
}

std::shared_ptr<Texture> MakePage(const std::vector<AtlasEntry>& entries) {
    if (const AtlasEntry& only = entries.front(); only.repeats()) {
        auto texture = Texture::Create(only.width, only.height);
        texture->data().repeatsX = only.repeatsX;
        texture->data().repeatsY = only.repeatsY;
        texture->data().mipLevels = repeatingMipLevels;
        texture->data().load = [only](int halvings) {
            int width = only.width, height = only.height;
            return Halve(Atlas::ReadPixels(only), width, height, halvings);
        };
        return texture;
    }

    int width = 0, height = 0;
    for (const AtlasEntry& entry : entries) {
        if (std::min(entry.x, entry.y) < AtlasEntry::padding) {
            throw FormatError("The sprite \"" + entry.path + "\" lies outside its page");
        }
        width = std::max(width, entry.x - AtlasEntry::padding + AtlasEntry::CellSize(entry.width));
        height =
            std::max(height, entry.y - AtlasEntry::padding + AtlasEntry::CellSize(entry.height));
    }
    // A page whose side is a power of two is another kind of texture to a software renderer, which
    // compiles its shaders anew for it, and draws it in batches of its own: such a side gets one
    // more cell of the grid, left empty.
    const auto widened = [](int side) {
        return std::has_single_bit(static_cast<unsigned>(side)) ? side + AtlasEntry::padding : side;
    };
    width = widened(width);
    height = widened(height);
    auto texture = Texture::Create(width, height);
    texture->data().mipLevels = AtlasEntry::mipLevels;
    texture->data().load = [entries, width, height](int halvings) {
        return LoadPage(entries, width, height, halvings);
    };
    return texture;
}

Folder ReadFolder(const std::string& name) {
    std::map<int, std::vector<AtlasEntry>> pages;
    std::ifstream index(ArtFile(name + ".atlas"));
    for (AtlasEntry entry; index >> entry;) pages[entry.page].push_back(entry);

    Folder folder;
    for (const auto& [number, entries] : pages) {
        const std::shared_ptr<Texture> texture = MakePage(entries);
        const Vec2 size(texture->width(), texture->height());
        for (const AtlasEntry& e : entries) {
            const Rect uv{Vec2(e.x, e.y + e.height) / size, Vec2(e.x + e.width, e.y) / size};
            folder[e.path] = std::make_shared<Sprite::Data>(
                Sprite::Data{.entry = e, .texture = texture, .uv = uv});
        }
    }
    return folder;
}

}  // namespace

std::shared_ptr<const Sprite::Data> Atlas::Find(std::string_view path) {
    const std::string name(path.substr(0, path.find('/')));
    auto folder = folders->find(name);
    if (folder == folders->end()) folder = folders->emplace(name, ReadFolder(name)).first;
    const auto sprite = folder->second.find(path);
    return sprite == folder->second.end() ? nullptr : sprite->second;
}

std::vector<std::uint8_t> Atlas::ReadPixels(const AtlasEntry& entry) {
    const DecodedImage image = Decode(entry);
    return {image.view().begin(), image.view().end()};
}

std::vector<std::uint8_t> Atlas::ReadAlpha(const AtlasEntry& entry) {
    const DecodedImage image = Decode(entry);
    const std::span<const std::uint8_t> pixels = image.view();
    std::vector<std::uint8_t> alpha(pixels.size() / 4);
    for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = pixels[i * 4 + 3];
    return alpha;
}
