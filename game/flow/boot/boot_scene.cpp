/*
 * Covers the start of the app in two steps. The splash screen sets up the device and opens the
 * family scene when the preferences can be read. The boot scene needs a loaded profile, and picks
 * the next scene from its save format, its language pack and its progress, in that order. The
 * chosen scene loads while the splash clip plays and is let in afterwards.
 */
#include "game/flow/boot/boot_scene.h"

#include "game/content/packs/asset_bundle_manager.h"
#include "game/flow/boot/save_notice_teller.h"
#include "game/flow/boot/splash_video_player.h"
#include "game/flow/missions/mission_manager.h"
#include "game/foundation/alerts/unreadable_files_alert.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/scenes/scene_manager.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/runtime/application.h"
#include "platform/storage/preferences.h"

using Tumo::SceneManagement::SceneManager;

void SplashScreen::OnEnable() {
    Application::SetTargetFrameRate(60);
    Device::SetKeepsAwake(true);
    LoadFamily().Forget();
}

Task<> SplashScreen::LoadFamily() {
    // They hold the list of children: without it the family would start as if there were none.
    while (!Preferences::CanBeRead()) co_await TellThatFilesCannotBeRead(destroyToken());
    SceneManager::LoadScene(
        Device::app().isEditor ? SceneId::ZevrinFamilyConfigurationScene : SceneId::ZevrinFamily,
        false);
}

// Needs a loaded profile, which OnStart makes sure of first. A save of format 3 migrates in a
// build of format 4; an equal or newer one does not.
bool BootScene::NeedToMigrate() {
    return SaveManager::currentProfile()->dataFormatInt <
           Globals::currentBuildVariation()->dataFormatInt;
}

void BootScene::OnStart() {
    // Without a profile nothing is loaded, and the app stays in this scene.
    if (!SaveManager::ProfileLoaded())
        return Log::Error("A profile has not been loaded. Launch the game from splashcreen");
    const auto profile = SaveManager::currentProfile();
    if (NeedToMigrate()) {
        Log::Info("Outdated savegame needs to be migrated");
        StartRoutine(LoadScene(SceneId::Migration, Scenes::Mode::Single));
    } else if (!AssetBundleUtility::IntegrityCheck(profile->language)) {
        Log::Info("BootScene.Start(): {} Asset bundle missing, going to Download Scene.",
                  EnumName(profile->language));
        // Additive, so the download scene opens beside this one, where the other choices replace
        // it.
        StartRoutine(LoadScene(SceneId::Download, Scenes::Mode::Additive));
    } else {
        StartRoutine(LoadScene(profile->game.hasEscapedCage ? SceneId::Map : SceneId::EscapeScene,
                               Scenes::Mode::Single));
    }
}

Routine BootScene::LoadScene(SceneId sceneId, Scenes::Mode mode) {
    MissionManager::SetCurrentMission(nullptr);
    const auto loading = SceneManager::LoadSceneAsync(sceneId, mode);
    // Loading begins at once but the scene is held back, so the clip hides the loading time and is
    // not cut short. If the clip is over already, the scene comes in as soon as it is ready.
    loading->allowActivation = false;
    co_await Until(SplashVideoPlayer::HasFinished);
    loading->allowActivation = true;
}

void BuildSplashScreen() {
    SaveNoticeTeller::Create();
    SceneObject::Create("SplashScreen")->Add<SplashScreen>();
}

void BuildBootScene() {
    BuildSplashVideoPlayer();
    SceneObject::Create("Boot")->Add<BootScene>();
}
