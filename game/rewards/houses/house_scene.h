#pragma once

#include <span>

#include "game/foundation/actor_index.h"
#include "game/foundation/scenes/scene_id.h"
#include "game/foundation/world.h"

/// Who lives in one of the house scenes, and where.
struct HousePlan {
    SceneId scene;
    /// Also that of its place on the map.
    const char* sceneName;
    ActorIndex owner;
    const char* verozeroKey;
    /// Its pictures are "house-<art>/house/..." and "map/houses/<art>".
    const char* art;
    World world;

    static std::span<const HousePlan> all();
};

/// Puts the seven houses in the scene list.
void AddHouseScenes();
