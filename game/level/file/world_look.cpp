/*
 * Ties each world to a fixed look: a folder of art and three lists of plant names. Of hands out
 * references into a constant table, so a caller may keep one for as long as the program runs.
 * Sprite paths are put together from the folder's name on demand.
 */
#include "game/level/file/world_look.h"

#include <algorithm>

#include <fmt/format.h>

namespace {

using Names = const char* const[];

constexpr Names forestTrees{"tree", "tree", "fir"};
constexpr Names forestBushes{"bush", "fern", "mushroom", "stone"};
constexpr Names forestFlowers{"daisy", "poppy", "fern"};
constexpr Names canyonTrees{"cactus", "palm"};
constexpr Names canyonBushes{"pear", "agave", "stone"};
constexpr Names canyonFlowers{"flower", "flower", "agave"};
constexpr Names winterTrees{"fir", "fir", "birch"};
constexpr Names winterBushes{"bush", "bush", "stone", "snowman"};
constexpr Names winterFlowers{"snowdrop"};
constexpr Names spaceTrees{"lantern-tree"};
constexpr Names spaceBushes{"coral", "stone"};
constexpr Names spaceFlowers{"bulb"};

constexpr WorldLook looks[]{
    {World::world1, "forest", forestTrees, forestBushes, forestFlowers},
    {World::world2, "canyon", canyonTrees, canyonBushes, canyonFlowers},
    {World::world3, "winter", winterTrees, winterBushes, winterFlowers},
    {World::space, "space", spaceTrees, spaceBushes, spaceFlowers},
};

}  // namespace

// The world must have a row in looks, because the result of the search is dereferenced as it is.
const WorldLook& WorldLook::Of(World world) {
    return *std::ranges::find(looks, world, &WorldLook::world);
}

// For world1, "backdrop/sky" becomes "forest/backdrop/sky".
std::string WorldLook::SpritePath(std::string_view part) const {
    return fmt::format("{}/{}", name, part);
}

TerrainStyle WorldLook::terrainStyle() const {
    return {.fill = SpritePath("ground/fill"), .edge = SpritePath("ground/edge"), .rounding = 1.2f};
}
