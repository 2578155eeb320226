#pragma once

#include <string>

#include "game/foundation/world.h"
#include "platform/storage/json_fwd.h"

/// One line of the catalogue: a level scene, and what missions need to know of it.
struct Level {
    enum class Kind { Regular, Tutorial, Boss };

    /// Saves store it, so a level never changes its own.
    int buildOrderIndex = -1;
    std::string sceneName = "N/A";
    /// Its file below `assets/levels`, without the extension.
    std::string map;
    World world = World::world1;
    Kind kind = Kind::Regular;
    /// Only missions with a swimmer get such a level.
    bool hasWater = false;

    void Describe(JsonFields& f);
};
