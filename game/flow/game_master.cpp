#include "game/flow/game_master.h"

#include "game/flow/interface/back_button.h"
#include "game/flow/missions/mission.h"
#include "game/flow/missions/mission_manager.h"
#include "game/foundation/scenes/scene_identifier.h"
#include "game/foundation/scenes/scene_manager.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/resources.h"

using Tumo::SceneManagement::SceneManager;

void GameMaster::OnCreate() {
    instance = this;
}

void GameMaster::OnEnable() {
    SceneManager::On_SceneLoaded.Subscribe(this, &GameMaster::OnSceneLoaded);
}

void GameMaster::OnDisable() {
    SceneManager::On_SceneLoaded.Unsubscribe(this);
}

void GameMaster::OnUpdate() {
    if (!Input::WasPressed(KeyCode::Escape) || UIBackButton::Activate()) return;
    if (SceneIdentifier::current() != SceneIdentifier::Scene::MapScene) return;
    if (Device::app().isEditor) {
        Log::Info("Minimized the Android application to the background...");
    } else {
        Device::MoveToBackground();
    }
}

void GameMaster::OnSceneLoaded() {
    if (const std::string guid = std::exchange(*bookWordToPuzzle_, ""); !guid.empty())
        OnBookOpen.Raise(guid);
    if (const ActorIndex guest = GetGuest(); guest != ActorIndex::none) OnVisitEvent.Raise(guest);
}

void GameMaster::GoToBook(std::string bookWordGUIDToPuzzle) {
    *bookWordToPuzzle_ = std::move(bookWordGUIDToPuzzle);
    MissionManager::SetCurrentMission(nullptr);
    SceneManager::LoadScene(SceneId::Book, true);
}

ActorIndex GameMaster::GetGuest() {
    return std::exchange(*guest_, ActorIndex::none);
}

std::string GameMaster::GetBundleVersion() {
    const auto version = Resources::LoadText("bundleVersion");
    return version ? " (" + *version + ")" : "(-1)";
}

Routine GameMaster::CompleteMissionAfterTransition(std::function<void()> callBack) {
    if (!MissionManager::currentMission()) {
        Log::Error("currentMission == null");
        co_return;
    }
    co_await RealSeconds(1.6f);
    callBack();
}
