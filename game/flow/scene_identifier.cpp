/*
 * Works out the kind of scene by a fixed series of tests, of which the first match wins. Names
 * that settle the matter come first, then what is found in the scene, then the remaining names,
 * and Game is left when nothing matches.
 */
#include "game/flow/scene_identifier.h"

#include "game/flow/download/downloader_ui.h"
#include "game/flow/introduction/introduction.h"
#include "game/flow/map/map_manager.h"
#include "game/rewards/houses/house.h"
#include "platform/scene/scenes.h"
#include "platform/text/strings.h"

namespace {

bool IsMapShowing() {
    // The manager can exist while its view is switched off, so the view's own active flag decides.
    if (!MapManager::instance) return false;
    const Ref<SceneObject>& map = MapManager::instance->sceneObject();
    return map->childCount() > 0 && map->child(0)->activeSelf();
}

}  // namespace

SceneIdentifier::Scene SceneIdentifier::current() {
    const Ref<LoadedScene> active = Scenes::active();
    const std::string name = active ? active->name : "";

    // This stands before the test for "Book", so a name that has both counts as the family's
    // scene.
    if (Strings::Contains(name, "Zevrin")) return Scene::ZevrinFamilyScene;
    if (name.ends_with("Book")) return Scene::Book;
    if (name.starts_with("MainMenu_")) return Scene::CageScene;
    if (name == "Achievement Table") return Scene::AchievementTable;

    // These can be shown within, or on top of, a scene of another name.
    if (IsMapShowing()) return Scene::MapScene;
    if (SceneObject::FindAny<DownloaderUI>()) return Scene::DownloadScene;
    if (SceneObject::FindAny<Tumo::Introduction::Introduction>()) return Scene::Introduction;
    if (SceneObject::FindAny<House>()) return Scene::House;

    if (name == "MigrationScene") return Scene::MigrationScene;
    // Reached when the scene has this name but its map view is not active.
    if (name == "MapScene") return Scene::MapScene;
    if (name == "BootScene") return Scene::BootScene;
    return Scene::Game;
}
