#include "platform/render/atlas.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <future>
#include <map>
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

std::filesystem::path ArtFile(const std::string& name) {
    return Resources::assetFolder() / "art" / name;
}

void Paste(const AtlasEntry& entry, std::uint8_t* page, int pageWidth) {
    const std::vector<std::uint8_t> pixels = Atlas::ReadPixels(entry);
    const int margin = entry.solidEdge ? AtlasEntry::padding : 0;
    for (int y = -margin; y < entry.height + margin; ++y) {
        const std::uint8_t* from = &pixels[std::clamp(y, 0, entry.height - 1) * entry.width * 4];
        std::uint8_t* to = page + ((entry.y + y) * pageWidth + entry.x) * 4;
        const int last = (entry.width - 1) * 4;
        std::memcpy(to, from, entry.width * 4);
        for (int step = 1; step <= margin; ++step) {
            std::memcpy(to - step * 4, from, 4);
            std::memcpy(to + last + step * 4, from + last, 4);
        }
    }
}

std::shared_ptr<Texture> MakePage(const std::vector<AtlasEntry>& entries) {
    if (const AtlasEntry& only = entries.front(); only.repeats()) {
        auto texture = Texture::Create(only.width, only.height);
        texture->data().repeatsX = only.repeatsX;
        texture->data().repeatsY = only.repeatsY;
        texture->data().mipLevels = repeatingMipLevels;
        texture->data().load = [only] { return Atlas::ReadPixels(only); };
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
    auto texture = Texture::Create(width, height);
    texture->data().mipLevels = AtlasEntry::mipLevels;
    texture->data().load = [entries, width, height] {
        std::vector<std::uint8_t> page(std::size_t{4} * width * height);
        // Decoding is most of the wait, and each sprite has a file and a place of its own.
        std::atomic<std::size_t> next = 0;
        const auto pasteSome = [&] {
            for (std::size_t i; (i = next++) < entries.size();)
                Paste(entries[i], page.data(), width);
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
    std::ostringstream bytes;
    bytes << std::ifstream(ArtFile(entry.file), std::ios::binary).rdbuf();
    DecodedImage image = DecodedImage::From(bytes.view());
    if (image.width != entry.width || image.height != entry.height) {
        throw FormatError("The picture of the sprite \"" + entry.path + "\" is damaged");
    }
    return std::move(image.pixels);
}

std::vector<std::uint8_t> Atlas::ReadAlpha(const AtlasEntry& entry) {
    const std::vector<std::uint8_t> pixels = Atlas::ReadPixels(entry);
    std::vector<std::uint8_t> alpha(pixels.size() / 4);
    for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = pixels[i * 4 + 3];
    return alpha;
}
