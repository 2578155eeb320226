#include "app/scene_list.h"

#include "game/content/download/download_scene.h"
#include "game/foundation/scenes/scene_id.h"
#include "game/level/file/level_scene.h"
#include "game/save/migration/migration_scene.h"
#include "platform/scene/scenes.h"

void AddScenes() {
    Scenes::Add(firstScene, "SplashScreen", [] {});
    Scenes::Add(static_cast<int>(SceneId::Download), "DownloadScene", BuildDownloadScene);
    Scenes::Add(static_cast<int>(SceneId::Migration), "MigrationScene", BuildMigrationScene);
    AddLevelScenes();
}
