#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/render/atlas_format.h"
#include "platform/render/sprite.h"

struct Sprite::Data {
    AtlasEntry entry;
    std::shared_ptr<Texture> texture;
    Rect uv;

    // Made on first use.
    mutable std::vector<std::uint8_t> alpha;
    mutable std::optional<std::vector<std::vector<Vec2>>> outlines;
    mutable std::optional<bool> opaque;
};

/// The baked art. Finding a sprite reads only its folder's index; pixels wait until they are drawn.
namespace Atlas {

/// Null if there is no such sprite.
std::shared_ptr<const Sprite::Data> Find(std::string_view path);

/// Four premultiplied bytes for each pixel of the sprite, in rows from the top.
std::vector<std::uint8_t> ReadPixels(const AtlasEntry& entry);
/// The last of each four alone.
std::vector<std::uint8_t> ReadAlpha(const AtlasEntry& entry);

}  // namespace Atlas
