#pragma once

#include <span>
#include <string>

#include "game/foundation/world.h"
#include "platform/render/shapes/terrain_renderer.h"

/// What a world's levels are made of.
struct WorldLook {
    World world;
    /// Its folder of art.
    const char* name;
    /// What is scattered over its ground, by size.
    std::span<const char* const> trees, bushes, flowers;

    static const WorldLook& Of(World world);

    /// The path of one of its sprites, such as "backdrop/sky".
    std::string SpritePath(std::string_view part) const;
    TerrainStyle terrainStyle() const;
};
