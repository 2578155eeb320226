#include "app/scene_list.h"

#include "app/lone_child.h"
#include "game/content/download/download_scene.h"
#include "game/flow/boot/boot_scene.h"
#include "game/flow/escape/intro_control.h"
#include "game/flow/introduction/slides.h"
#include "game/flow/map/map_scene.h"
#include "game/foundation/scenes/scene_id.h"
#include "game/level/file/level_scene.h"
#include "game/save/migration/migration_scene.h"
#include "platform/scene/scenes.h"

void AddScenes() {
    Scenes::Add(firstScene, "SplashScreen", BuildSplashScreen);
    Scenes::Add(static_cast<int>(SceneId::ZevrinFamily), "ZevrinFamily", BuildLoneChildScene);
    Scenes::Add(static_cast<int>(SceneId::Boot), "BootScene", BuildBootScene);
    Scenes::Add(static_cast<int>(SceneId::Introduction), "Introduction_3", BuildIntroductionScene);
    Scenes::Add(static_cast<int>(SceneId::EscapeScene), "MainMenu_Escape", BuildEscapeScene);
    Scenes::Add(static_cast<int>(SceneId::Download), "DownloadScene", BuildDownloadScene);
    Scenes::Add(static_cast<int>(SceneId::Migration), "MigrationScene", BuildMigrationScene);
    Scenes::Add(static_cast<int>(SceneId::Map), "MapScene", BuildMapScene);
    AddLevelScenes();
}
