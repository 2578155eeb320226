/*
 * Handles a press of back, from the HUD or through Activate, in two steps: it first tries to close
 * one open overlay, and only if none closes does it leave the place. The map is where back ends,
 * so there only overlays react. Other places may count the press or report a level left early, and
 * then return to the map, by loading its scene or by showing it within the running one.
 */
#include "game/flow/interface/back_button.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/flow/missions/mission_manager.h"
#include "game/flow/scene_identifier.h"
#include "game/flow/ui_manager.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/mission.h"
#include "game/foundation/scenes/scene_manager.h"
#include "game/level/builder/level_builder.h"
#include "game/rewards/hud/progress_bar_manager.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/core/time.h"
#include "platform/ui/controls/button.h"

using Tamrion::Helpers::EventHelper;
using Tumo::SceneManagement::SceneManager;
using Kind = SceneIdentifier::Scene;

namespace {

HelperData& Help() {
    return SaveManager::currentProfile()->help;
}

bool CloseWhatIsOpen() {
    for (const auto& overlay : SceneObject::FindAll<IClosedByBack>()) {
        // One press closes one overlay: with two open, the other takes a second press.
        if (overlay && overlay->CloseByBack()) return true;
    }
    return false;
}

}  // namespace

bool UIBackButton::Activate() {
    if (!instance) return false;
    instance->OnClick();
    return true;
}

void UIBackButton::OnClick() {
    if (!CloseWhatIsOpen()) {
        LeavePlace();
    } else if (SceneIdentifier::current() == Kind::MapScene) {
        ProgressBarManager::instance->ShowBackBtn(false);
    }
    AudioClipManager::Play(Sounds::UI_HUD_BackButton);
}

void UIBackButton::LeavePlace() {
    switch (SceneIdentifier::current()) {
        case Kind::MapScene: return;
        case Kind::Book:
            Help().bookBackButtonTimesUsed++;
            return SceneManager::LoadScene(SceneId::Map, true);
        case Kind::AchievementTable:
            EventHelper::onAchievementTableExit.Raise(duration_);
            Help().achievementTableBackButtonTimesUsed++;
            return SceneManager::LoadScene(SceneId::Map, true);
        case Kind::House: Help().houseBackButtonTimesUsed++; break;
        default:
            // Raised before the map is shown, while the builder can still tell the level's time.
            // Without a mission or a builder nothing is reported, but the press still leads back.
            if (const auto mission = CurrentMission::Get(); mission && LevelBuilder::instance) {
                EventHelper::onLevelQuitPrematurely.Raise(
                    SceneManager::GetActiveScene().name(), mission->world,
                    LevelBuilder::instance->GetTimeSpentInLevel(), mission->isBonusMission);
            }
    }
    UIManager::Instance->ShowMapButtonPressed();
}

void UIBackButton::OnDisable() {
    // Another button may have been enabled before this one goes off, and its entry must stay.
    if (instance == this) instance = nullptr;
}

void UIBackButton::OnUpdate() {
    // Never set back, so hiding and showing the button again adds to the same time.
    duration_ += Time::unscaledDeltaTime();
}

void AddBackAction(const Ref<SceneObject>& root, const Ref<Button>& button) {
    button->onClick.Subscribe(root->Add<UIBackButton>(), &UIBackButton::OnClick);
}
