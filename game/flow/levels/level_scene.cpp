/*
 * Registers a builder for each level and, when one runs, turns the level's map into a scene. The
 * map's own properties are settled first, then come the managers and the camera, and last the
 * container with backdrop, pieces, plants and walls. Pieces and plants are both built from one
 * LevelSite, which ties together the level, its world's look and the map.
 */
#include "game/flow/levels/level_scene.h"

#include "game/flow/interface/shared_interface.h"
#include "game/flow/levels/level_catalogue.h"
#include "game/flow/map/scenery/eagle_screech.h"
#include "game/foundation/layers.h"
#include "game/level/builder/level_builder.h"
#include "game/level/builder/level_container.h"
#include "game/level/effects/puffs.h"
#include "game/level/file/level_piece.h"
#include "game/level/file/scenery.h"
#include "game/level/file/world_look.h"
#include "game/level/progress/level_progress_tracker.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/obstacles/obstacle_resources.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"

namespace {

/// They reach well above and below the map. It has no lid, and no floor but its ground.
void AddOuterWalls(const Ref<SceneObject>& parent, const Rect& bounds) {
    const Vec2 size{4, bounds.height() + 40};
    // Each wall's inner face lies flush with the map's edge: for a map from x 0 to 100 the centres
    // are at -2 and 102. The extra 40 of height gives 20 above and 20 below.
    for (const float x : {bounds.min.x - size.x / 2, bounds.max.x + size.x / 2}) {
        const auto wall = parent->AddChild("Outer Wall", {x, bounds.center().y});
        wall->SetLayer(Layers::GROUND_LAYER);
        // Without friction, a body pushed against the wall slides along it instead of hanging
        // there.
        wall->Add<BoxCollider>(size)->SetFriction(0);
    }
}

void AddManagers() {
    BuildSharedInterface();
    const auto obstacles = BuildObstacleManagers();
    const auto managers = SceneObject::Create("Level Managers");
    // More sky than soil.
    managers->Add<VerozeroPool>()->cameraOffset = {0, 2.2f};
    managers->Add<LevelProgressTracker>();
    managers->Add<RandomEagleScreech>();
    KeepBurstsReady(*managers);
    const auto builder = managers->Add<LevelBuilder>();
    builder->jingleAudiosource = managers->Add<AudioSource>();
    builder->obstacles = obstacles;
}

}  // namespace

void BuildLevelScene(const Level& level, const TiledMap& map) {
    LevelSite site{.level = level, .look = WorldLook::Of(level.world), .map = map};
    const float lushness = map.properties.Float("lushness", 1);
    // Must stay after the last property read here; a new property has to be read above this line
    // or it counts as unread.
    map.properties.RefuseUnread();

    AddManagers();
    CreateLevelCamera(map.bounds);
    const auto container = SceneObject::Create("LevelContainer");
    container->Add<LevelContainer>();
    const auto background = container->AddChild(LevelContainer::backgroundName);
    AddBackdrop(background, site.look, map.bounds);
    LevelPieces::BuildAll(site, container);
    ScatterPlants(background, site, lushness);
    AddOuterWalls(container, map.bounds);
}

void AddLevelScenes() {
    for (const auto& level : LevelCatalogue::levels()) {
        // The lambda holds its own shared pointer to the level. The map is loaded inside it, so a
        // faulty map shows up when the scene is built, not when it is listed.
        Scenes::Add(level->buildOrderIndex, level->sceneName,
                    [level] { BuildLevelScene(*level, TiledMap::Load("Levels/" + level->map)); });
    }
}
