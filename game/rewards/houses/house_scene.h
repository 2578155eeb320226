#pragma once

#include <functional>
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

/// Puts the seven houses in the scene list. Each begins with `buildInterface`, which makes the
/// interface that a house shares with the map and the levels, the map included.
void AddHouseScenes(const std::function<void()>& buildInterface);
