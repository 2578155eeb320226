#include "game/flow/map/map_scene.h"

#include "game/content/narration/asset_bundle_sound_loader.h"
#include "game/flow/interface/shared_interface.h"
#include "game/foundation/scene_furniture.h"
#include "game/save/save_manager.h"

void MapScene::OnStart() {
    // Without a child the scene is already on its way to the boot scene.
    if (!SaveManager::ProfileLoaded()) return;
    UIManager::Instance->ShowMap(false);
    Audio::AssetBundleSoundLoader::PreloadMap();
}

void MapScene::OnDestroy() {
    Audio::AssetBundleSoundLoader::UnloadMap();
}

void BuildMapScene() {
    BuildSharedInterface();
    BuildGameCamera(Theme::teal);
    SceneObject::Create("Map Scene")->Add<MapScene>();
}
