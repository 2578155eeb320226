/*
 * Runs one pipe on the map, from its first appearance to its removal after the win.
 * AssignMissionCollection comes first, since the other methods read mission_ without a check for
 * null. A tap goes through OnClick and, once the map is ready, OnClickActions, which makes the
 * mission current and hands over to Depart. After the win, Complete saves the result before any
 * blinking starts, and MissionManager::CompleteMission adds to the world's tally. The whole object
 * is scaled for popping in, hovering and leaving, while look carries the pulse and the blinks.
 */
#include "game/flow/missions/mission_button.h"

#include <algorithm>

#include "game/content/audio/audio_clip_manager.h"
#include "game/flow/game_master.h"
#include "game/flow/levels/level_manager.h"
#include "game/flow/map/map_manager.h"
#include "game/flow/map/map_supervisor.h"
#include "game/flow/map/pawns/map_pawn.h"
#include "game/flow/map/words/map_word_manager.h"
#include "game/flow/missions/mission_creator.h"
#include "game/flow/missions/mission_manager.h"
#include "game/foundation/numbers/color_extensions.h"
#include "game/foundation/scenes/scene_manager.h"
#include "game/foundation/verozero_helper.h"
#include "game/save/records/level.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets/widgets.h"

namespace {

constexpr float bossScale = 1.4f;
constexpr float hoverScale = 1.5f, hoverSeconds = 0.25f;
constexpr float popInSeconds = 0.5f;
constexpr float pulseScale = 1.08f, pulseSeconds = 0.3f;
constexpr float blendSeconds = 0.25f, holdColorSeconds = 1.125f;
constexpr float insideVibrance = -25;
constexpr float blinkSeconds = 0.15f;
constexpr float pointingDelay = 0.5f;

}  // namespace

// The colours are still missing when the button is enabled before it has its mission; Dress then
// starts the fading. The start here serves a button that was dressed while inactive.
void MissionButton::OnEnable() {
    MapSupervisor::On_MapBecameReady.Subscribe(this, [this] {
        CallAfterRealTime(this, pointingDelay, [this] { UpdateTouchIndicator(); });
    });
    if (colors_.size() > 1) StartRoutine(LerpBetweenAllColors());
}

void MissionButton::OnDisable() {
    MapSupervisor::On_MapBecameReady.Unsubscribe(this);
}

// HideMission sets the scale to 0 without touching hiddenOnMap, so the test after it still reads
// the mission's own flag, and the pop-in grows from nothing. A hidden mission stays at 0 and deaf
// to taps until ShowMission.
void MissionButton::AssignMissionCollection(std::shared_ptr<Mission> mission) {
    mission_ = std::move(mission);
    if (LevelManager::instance->IsBossLevel(mission_->level)) smallPipe->SetLocalScale(bossScale);
    Dress();
    HideMission();
    if (!mission_->hiddenOnMap) ShowMission(0);
}

// An odd node gets the bent pipe, an even one the straight: node 3 takes map/pipes/bent, and its
// stripes share that variant. Colours are appended, so this counts on one call per button.
void MissionButton::Dress() {
    const std::string variant = mission_->nodeIndex % 2 ? "map/pipes/bent" : "map/pipes/straight";
    pipe->SetSprite(variant);
    linesOutside->SetSprite(variant + "-outside");
    linesInside->SetSprite(variant + "-inside");
    text->SetText(std::to_string(mission_->keywordsGUID.size()));

    const Language language = SaveManager::currentProfile()->language;
    for (const std::string& vowel : mission_->vowels)
        colors_.push_back(VerozeroHelper::GetColorByVowel(vowel, language));
    SetLineColor(colors_.empty() ? VerozeroHelper::nobodysColor : colors_.front());
    if (colors_.size() > 1 && isActiveAndEnabled()) StartRoutine(LerpBetweenAllColors());
}

void MissionButton::SetLineColor(Color color) {
    linesOutside->SetColor(color);
    linesInside->SetColor(ColorExtensions::AdjustVibrance(color, insideVibrance));
}

// Needs two colours or more, and never ends by itself. Three colours run 0 to 1, 1 to 2, 2 to 0,
// at 0.25 + 1.125 seconds each, so about 4.1 seconds a round. The random first blend keeps pipes
// that start together out of step.
Routine MissionButton::LerpBetweenAllColors() {
    float blend = Random::Value();
    for (std::size_t from = 0;; from = (from + 1) % colors_.size()) {
        const Color target = colors_[(from + 1) % colors_.size()];
        for (; blend <= 1; blend += Time::unscaledDeltaTime() / blendSeconds) {
            SetLineColor(Math::Lerp(colors_[from], target, blend));
            co_await NextFrame();
        }
        // The loop leaves off once blend has passed 1, so its last frame may fall short of the
        // target.
        SetLineColor(target);
        blend = 0;
        co_await RealSeconds(holdColorSeconds);
    }
}

void MissionButton::ShowMission(float delay) {
    PulseAnimation();
    if (!isActiveAndEnabled()) return PopIn();
    CallAfterRealTime(this, delay, [this] {
        PopIn();
        AudioClipManager::Play(Sounds::Map_Interactables_PopIn);
    });
}

void MissionButton::PopIn() {
    mission_->hiddenOnMap = false;
    button->SetInteractable(true);
    Tween::Scale(sceneObject(), 1, popInSeconds).SetEase(Ease::OutElastic);
}

void MissionButton::PulseAnimation() {
    Tween::KillAll(look);
    Tween::Scale(look, pulseScale, pulseSeconds)
        .From(1)
        .SetEase(Ease::InOutQuad)
        .SetLoops(Tween::forever, Tween::Loop::Yoyo)
        .Seek(Random::Range(0.f, pulseSeconds));
}

void MissionButton::HideMission() {
    DisableButton();
    sceneObject()->SetLocalScale(0);
}

void MissionButton::DisableButton() {
    button->SetInteractable(false);
}

void MissionButton::UpdateTouchIndicator() {
    // A pipe that is on its way out leaves the hand to its successor.
    const auto isWaiting = [](const Ref<MissionButton>& other) {
        return !other->mission_->hiddenOnMap && !other->completeAnimationStarted_;
    };
    const bool isFirst =
        isWaiting(this) &&
        std::ranges::none_of(SceneObject::FindAll<MissionButton>(), [&](const auto& other) {
            return isWaiting(other) && other->id() < id();
        });
    const bool inTutorial =
        !SaveManager::currentProfile()->map.missionsOnMap.hasCompletedTutorial();
    // A word that waits in the sea comes first: the hand is on it.
    const bool wordIsNext = MapWordManager::instance && MapWordManager::instance->IsAWordNext();
    touchIndicator->SetActive(isFirst && inTutorial && !wordIsNext);
}

void MissionButton::OnClick() {
    if (!mission_->isBonusMission) AudioClipManager::Play(Sounds::Map_Interactables_Select);
    if (buttonAlreadyPressed_) return;
    Tween::CompleteAll(sceneObject());
    Tween::PunchScale(sceneObject(), {0.4f, -0.4f, 0}, 0.3f).SetEase(Ease::InOutQuad);
    MapSupervisor::WhenReady(this, [this] { OnClickActions(); });
}

void MissionButton::OnClickActions() {
    // buttonAlreadyPressed_ is set further down, so a second tap before the map is ready gets past
    // OnClick. The frame gap in SetCurrentMission turns it away here.
    if (!MissionManager::SetCurrentMission(mission_))
        return Log::Warning("mission allready started");
    if (mission_->complete) return Log::Error("Mission Already completed!");
    buttonAlreadyPressed_ = true;
    MapManager::instance->SetMapBusy(true);
    if (!mission_->level) ReplaceCorruptMissionLevel();
    // No level could be drawn either, so the tap is undone: the flag, the busy map and the current
    // mission. A new tap must still wait out the frame gap, which is not reset.
    if (!mission_->level) {
        buttonAlreadyPressed_ = false;
        MapManager::instance->SetMapBusy(false);
        MissionManager::SetCurrentMission(nullptr);
        return;
    }
    Depart();
}

void MissionButton::ReplaceCorruptMissionLevel() {
    mission_->level = MissionCreator::GetNewLevel(mission_->world, mission_->vowels);
    Log::Error("CompletedCorruptMissionLevel");
}

void MissionButton::LoadLevel() const {
    Tumo::SceneManagement::SceneManager::LoadScene(mission_->level->buildOrderIndex,
                                                   Scenes::Mode::Single, true);
}

void MissionButton::Complete() {
    // A second call would spawn the words and replace the mission again.
    if (std::exchange(mission_->complete, true)) return;
    MapWordManager::instance->SpawnNewMapWords(wordOrigin(), mission_->isBonusMission);

    const auto profile = SaveManager::currentProfile();
    profile->map.missionsOnMap.CompleteMission(*mission_);
    if (mission_->isTutorial) {
        profile->map.missionsOnMap.tutorialProgressIndex++;
    } else {
        MissionManager::instance->ReplaceMission(*profile, *mission_);
    }
    profile->Save();

    if (endsWithAnimation() && isActiveAndEnabled()) {
        StartRoutine(CompleteAnimation());
    } else {
        Remove();
        MissionManager::CompleteMission(*mission_);
    }
}

// Blinks from 0.2 to 1.1 seconds, starts to shrink at 1.3, reports to MissionManager at 1.6 and is
// gone at 2.3, after the shrinking has ended at 2.1. Remove comes last because it switches off the
// object that runs this routine.
Routine MissionButton::CompleteAnimation() {
    completeAnimationStarted_ = true;
    co_await RealSeconds(0.2f);
    for (int blink = 0; blink < 3; blink++) {
        co_await RealSeconds(blinkSeconds);
        look->SetActive(false);
        co_await RealSeconds(blinkSeconds);
        look->SetActive(true);
    }
    co_await RealSeconds(0.2f);
    Tween::Scale(sceneObject(), 0, 0.8f).SetEase(Ease::OutExpo);
    co_await RealSeconds(0.3f);
    MissionManager::CompleteMission(*mission_);
    co_await RealSeconds(0.7f);
    Remove();
}

void MissionButton::Visit(const Ref<MapPawn>& pawn) {
    pawn->Walk(sceneObject()->position(), 0);
    GameMaster::PrepareGuestForVisit(pawn->actorIndex);
    OnClick();
}

bool MissionButton::IsVisitable() const {
    return !mission_->hiddenOnMap && button->interactable();
}

void MissionButton::ScaleUp() {
    // Multiplies with the pulse on look: at its peak the pipe is 1.5 times 1.08, or 1.62 times its
    // size.
    Tween::Scale(sceneObject(), hoverScale, hoverSeconds);
}

void MissionButton::ScaleDown() {
    Tween::Scale(sceneObject(), 1, hoverSeconds);
}
