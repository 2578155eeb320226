/*
 * Registers the scenes, each with a build index, a name and a function that builds it. AddScenes
 * is the way in: the splash screen takes firstScene, the game's own scenes take their SceneId
 * values, the books are given a range from 200, and the family's scenes that are loaded by name
 * count up from 900. The builders are handed over here without being called.
 */
#include "app/scene_list.h"

#include "family/accounts/login/login_menu.h"
#include "family/shell/core/intro_scene.h"
#include "family/shell/hub/apps_hub.h"
#include "family/shell/launchpad/launchpad_controller.h"
#include "family/shell/menus/profile_menu.h"
#include "family/shell/menus/quick_game_menu.h"
#include "family/shell/navigation/family_scenes.h"
#include "family/shell/testing/test_configuration_scene.h"
#include "game/books/scene/book_scene.h"
#include "game/diagnostics/diagnostics_resources.h"
#include "game/flow/boot/boot_scene.h"
#include "game/flow/boot/migration_scene.h"
#include "game/flow/download/download_scene.h"
#include "game/flow/escape/intro_control.h"
#include "game/flow/interface/shared_interface.h"
#include "game/flow/introduction/slides.h"
#include "game/flow/levels/level_scene.h"
#include "game/flow/map/map_scene.h"
#include "game/foundation/scenes/scene_id.h"
#include "game/rewards/houses/house_scene.h"
#include "game/rewards/table/card_table.h"
#include "platform/scene/scenes.h"

namespace {

/// The books are found by name.
constexpr int firstBookScene = 200;

void AddFamilyScenes() {
    Scenes::Add(static_cast<int>(SceneId::ZevrinFamily), FamilyScenes::intro,
                BuildFamilyIntroScene);
    Scenes::Add(static_cast<int>(SceneId::ZevrinFamilyConfigurationScene),
                FamilyScenes::testConfiguration, BuildTestConfigurationScene);
    // The others are only loaded by name, and stand clear of the game's indexes.
    int index = 900;
    // The order of these lines decides the indexes: the game menu gets 900, the quick game menu
    // 901, the login menu 902, the launchpad 903 and the apps hub 904. A new scene belongs at the
    // end, or those after it would shift.
    Scenes::Add(index++, FamilyScenes::gameMenu, ZevrinFamilyProfileMenuController::BuildScene);
    Scenes::Add(index++, FamilyScenes::quickGameMenu,
                ZevrinFamilyQuickGameMenuController::BuildScene);
    Scenes::Add(index++, FamilyScenes::loginMenu, ZevrinFamilyLoginMenuController::BuildScene);
    // Wrapped because this builder takes a list of apps; the list is then made when the scene is
    // built, not when it is registered.
    Scenes::Add(index++, FamilyScenes::launchpad,
                [] { LaunchpadViewController::BuildScene(ShippedFamilyApps()); });
    Scenes::Add(index++, FamilyScenes::appsHub,
                [] { ZevrinFamilyAppsHubController::BuildScene(ShippedFamilyApps()); });
}

}  // namespace

void AddScenes() {
    // Launch loads this scene, so the diagnostics are built ahead of everything else, the splash
    // screen included.
    Scenes::Add(firstScene, "SplashScreen", [] {
        BuildDiagnostics();
        BuildSplashScreen();
    });
    AddFamilyScenes();
    // From here the index comes from the enum, so these lines may be reordered, but changing a
    // SceneId value changes the index that saves hold.
    Scenes::Add(static_cast<int>(SceneId::Boot), "BootScene", BuildBootScene);
    Scenes::Add(static_cast<int>(SceneId::Introduction), "Introduction_3", BuildIntroductionScene);
    Scenes::Add(static_cast<int>(SceneId::EscapeScene), "MainMenu_Escape", BuildEscapeScene);
    Scenes::Add(static_cast<int>(SceneId::Download), "DownloadScene", BuildDownloadScene);
    Scenes::Add(static_cast<int>(SceneId::Migration), "MigrationScene", BuildMigrationScene);
    Scenes::Add(static_cast<int>(SceneId::Map), "MapScene", BuildMapScene);
    Scenes::Add(static_cast<int>(SceneId::AchievementTable), "Achievement Table", [] {
        BuildHudInterface();
        Tumo::UI::AchievementCards::UICardTable::BuildScene();
    });
    // The houses and the books each receive a function for the interface around them: the shared
    // interface for the houses, the HUD alone for the books.
    AddHouseScenes([] { BuildSharedInterface(); });
    AddLevelScenes();
    // The family's run begins at 900, which leaves 200 to 899 before the two would meet.
    AddBookScenes(firstBookScene, BuildHudInterface);
}
