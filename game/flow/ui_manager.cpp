/*
 * Switches a scene between the level, the mission-complete screen and the map, and keeps input,
 * curtain, cameras and HUD in step. Pressing the map button and finishing the mission both need
 * the curtain, so whichever comes first shuts the other out for the life of this object. ShowMap
 * starts a routine that swaps the map in behind the curtain and undoes what the mission-complete
 * screen did to the cameras.
 */
#include "game/flow/ui_manager.h"

#include <utility>

#include "family/shell/family_manager.h"
#include "game/content/ambience/ambience_manager.h"
#include "game/content/audio/audio_manager.h"
#include "game/flow/game_master.h"
#include "game/flow/interface/mission_complete_screen.h"
#include "game/flow/interface/trophy_flight.h"
#include "game/flow/map/landmarks/trophy.h"
#include "game/flow/map/map_manager.h"
#include "game/flow/map/map_supervisor.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/level/builder/level_container.h"
#include "game/level/hud/keyword_manager.h"
#include "game/level/progress/score_manager.h"
#include "game/level/verozero/sfx.h"
#include "game/rewards/cards/reward_ui.h"
#include "game/rewards/hud/progress_bar_manager.h"
#include "game/save/profile.h"
#include "game/save/report/app_report_manager.h"
#include "game/save/save_manager.h"
#include "platform/async/delayed_call.h"
#include "platform/async/wait.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"

using Audio::AudioChannels;
using Audio::AudioManager;

namespace Tumo::UI::UIManagment::v1 {
namespace {

constexpr float missionCurtainSeconds = 1.33f;
/// For how long the curtain stays closed.
constexpr float coveredSeconds = 0.5f;
constexpr float hudFadeSeconds = 1;
constexpr float hushedVolume = 0.01f;

// A location without a case, such as Level, gives nothing, and the ambience then stays as it was.
std::optional<Ambience> AmbienceOf(Location location) {
    switch (location) {
        case Location::Map: return Ambience::Map;
        case Location::Book: return Ambience::Book;
        case Location::House: return Ambience::Home;
        case Location::TitleScreen: return Ambience::Summer;
        default: return std::nullopt;
    }
}

// Jumps all tweens to their end and skips their callbacks, so that none of those starts something
// behind the new screen.
void FinishAllTweens() {
    Tween::CompleteAll(TweenFilter::Every(), Tween::Callbacks::Skip);
}

}  // namespace

void UIManager::ChangeProgressBarComposition(Location location) {
    // Set before the event is raised, so that listeners already read the new location.
    currentLocation = location;
    if (location == Location::Map) On_ShowMap.Raise();
    if (const auto ambience = AmbienceOf(location); ambience && AmbienceManager::instance)
        AmbienceManager::instance->SetAmbience(*ambience);
    ProgressBarManager::instance->Compose(location);
}

void UIManager::ShowMap(bool transition, float closeDuration, float openDuration) {
    Tamrion::Helpers::EventHelper::onMapEntered.Raise();
    // The report is only started, and the map does not wait for it.
    if (ZevrinFamilyManager::Instance) AppReportManager::UpdateAppReport().Forget();
    StartRoutine(ShowMapTransition(transition, closeDuration, openDuration));
}

// Without a transition there is no wait: everything after the first block runs at once, and
// onMapFinishedLoading is not raised here.
Routine UIManager::ShowMapTransition(bool transition, float closeDuration, float openDuration) {
    GameMaster::instance->SetInputEnabled(false);
    if (transition) {
        TransitionManager::instance->Close(closeDuration);
        // With the default of 1 second this waits 1 + 0.5 = 1.5 real seconds.
        co_await RealSeconds(closeDuration + coveredSeconds);
        // The curtain moves in game time, which a busy device's long frames count short, so it
        // may still be closing: the map takes the place of what it covers only behind it, unless
        // something has opened it again.
        co_await Until([] {
            const auto& curtain = TransitionManager::instance;
            return !curtain || curtain->IsOpen() || curtain->IsShut();
        });
        // This only begins the opening. Nothing below waits, so the whole swap is done in the same
        // step, before the curtain has uncovered anything.
        TransitionManager::instance->Open(
            openDuration, [] { Tamrion::Helpers::EventHelper::onMapFinishedLoading.Raise(); });
    }
    InGameUI->SetActive(false);
    missionCompleteScreen->SetActive(false);
    // Gives the cameras back the layers that ShowMissionCompleteScreen took away, or they would go
    // on seeing nothing. The exchange empties the list, so a later call cannot restore old masks,
    // and cameras that have gone since are skipped.
    for (const auto& [camera, seen] : std::exchange(coveredCameras_, {}))
        if (camera) camera->cullingMask = seen;
    EnableMap(true);
    if (LevelContainer::instance) LevelContainer::instance->UnloadLevel();
    // The level's art is not drawn again, and the map's takes its place on the graphics card.
    Graphics::ReplaceArt();
    // This comes after EnableMap, so listeners of On_ShowMap find the map's view already active.
    ChangeProgressBarComposition(Location::Map);
    Tween::Fade(ProgressBarManager::instance->canvasGroup, 1, hudFadeSeconds);
}

void UIManager::ShowMapButtonPressed() {
    if (showMapButtonPressed_ || showMissionCompleteScreenStarted_) return;
    showMapButtonPressed_ = true;
    KeywordManager::instance->HideAll();
    onLeaving.Raise();
    // Only a tempGold above the saved coins is dropped: with 12 saved, 15 becomes 0 while 10
    // stays.
    if (*ScoreManager::tempGold > SaveManager::currentProfile()->game.goldCoins)
        *ScoreManager::tempGold = 0;
    ShowMap(true);
}

void UIManager::EnableMap(bool enabled) {
    Map->child(0)->SetActive(enabled);
    if (enabled) MapManager::instance->SpawnMapImageObject();
}

void UIManager::ShowBook() {
    // The location is checked at the time of the call, while the rest may run later, once the map
    // is ready.
    if (currentLocation != Location::Map) return;
    MapSupervisor::WhenReady(this, [] {
        MapManager::instance->SetMapBusy(true);
        GameMaster::GoToBook("");
    });
}

void UIManager::TrophyButtonPressed() {
    GiveTrophyToTroll(Trophy::instance, inputBlocker);
}

void UIManager::ShowInGameMenu() {
    GameMaster::instance->SetInputEnabled(true);
    InGameUI->SetActive(true);
    EnableMap(false);
    ChangeProgressBarComposition(Location::Level);
}

// The started flag is set only if the map button was not pressed, since the test stops at its
// first true part. A second call finds the flag set and returns.
void UIManager::ShowMissionCompleteScreen() {
    // A child who has just pressed back is on the way to the map, and the curtain is taken.
    if (showMapButtonPressed_ || std::exchange(showMissionCompleteScreenStarted_, true)) return;
    GameMaster::instance->SetInputEnabled(false);
    // The screen appears about 1.33 + 0.5 = 1.83 seconds after the call. The manager is captured
    // as a Ref because it may be gone by the time the curtain has closed.
    TransitionManager::instance->Close(missionCurtainSeconds, [self = Ref<UIManager>(this)] {
        if (!self) return;
        FinishAllTweens();
        CallAfterRealTime(self, coveredSeconds, [self] {
            // A duration of 0 takes the curtain away at once, in the same step in which the screen
            // appears.
            TransitionManager::instance->Open(0);
            self->missionCompleteScreen->SetActive(true);
            // The screen covers the level, which its cameras see nothing of behind it, and the
            // level's art makes way for the screen's on the graphics card. They stay on, for
            // what still asks them where things are.
            for (const Ref<Camera>& camera : Camera::all()) {
                // Cameras with an overlay order keep their layers, and so are not listed for
                // restoring either.
                if (camera->overlayOrder) continue;
                // Stores the old mask and sets an empty one in a single step. ShowMapTransition
                // puts it back.
                self->coveredCameras_.emplace_back(camera, std::exchange(camera->cullingMask, {}));
            }
            Graphics::ReplaceArt();
        });
    });
}

// Hides both the level's interface and the map but leaves currentLocation alone, so
// GetCurrentLocation still gives the earlier place.
void UIManager::ShowWinScreen() {
    FinishAllTweens();
    GameMaster::instance->SetInputEnabled(false);
    SFX::SetIsInsideCave(false);
    SFX::SetIsUnderwater(false);
    if (AmbienceManager::instance) AmbienceManager::instance->EndTempAmbience();
    InGameUI->SetActive(false);
    EnableMap(false);
}

void UIManager::ShowLockScreen(const std::function<void()>& show, std::optional<int> seed) {
    GameMaster::instance->SetInputEnabled(false);
    // The same seed makes show draw the same random numbers each time. This reaches only what show
    // draws before it returns.
    if (seed) Random::Seed(*seed);
    show();
    // Seeds again from the clock, in whole seconds, so that the game after the lock does not
    // repeat the same sequence as well. A time of 12.7 gives 12.
    if (seed) Random::Seed(static_cast<int>(Time::realTime()));
    // Turns input back on, so it is off only while show runs.
    ShowInGameMenu();
    AudioManager::GetChannel(AudioChannels::Verozero).SetVolume(hushedVolume);
}

void UIManager::HideLockScreen() {
    // Undoes the hush from ShowLockScreen, without which the channel would stay at 0.01.
    AudioManager::GetChannel(AudioChannels::Verozero).RestoreVolume();
    ShowInGameMenu();
}

bool UIManager::IsOverlaid() const {
    return MissionCompleteScreen::isShowing() || RewardUI::isShowing();
}

}  // namespace Tumo::UI::UIManagment::v1
