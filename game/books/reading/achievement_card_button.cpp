/*
 * Shrinks the card button's children while it is pressed and springs them back when it is let go.
 * Lifting the pointer counts as a tap and raises onPressed, while leaving the button first only
 * undoes the press. The pointer handlers use isDown_ so that each release follows a press.
 */
#include "game/books/reading/achievement_card_button.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/foundation/effects/indication_helper.h"
#include "game/save/profile.h"
#include "game/save/records/achievement_progression.h"
#include "game/save/save_manager.h"
#include "platform/tween/tween.h"

namespace Tumo::UI::Book {
namespace {

constexpr float pressedScale = 0.75f;
constexpr float scaleSeconds = 0.25f;

}  // namespace

void AchievementCardButton::OnEnable() {
    // Without a loaded profile there is no hint, and the check keeps currentProfile from being
    // read.
    touchIndicator->sceneObject()->SetActive(
        SaveManager::ProfileLoaded() &&
        SaveManager::currentProfile()->achievements.flippedCardIDs.empty());
}

void AchievementCardButton::Press() {
    isDown_ = true;
    ScaleTo(pressedScale);
    AudioClipManager::Play(Sounds::UI_RewardCards_CardButton_Press);
}

void AchievementCardButton::Release(bool execute) {
    isDown_ = false;
    ScaleTo(1);
    AudioClipManager::Play(Sounds::UI_RewardCards_CardButton_Release);
    if (!execute) return;
    touchIndicator->sceneObject()->SetActive(false);
    onPressed.Raise();
}

void AchievementCardButton::OnPointerDown(const PointerEvent&) {
    if (!isDown_) Press();
}

void AchievementCardButton::OnPointerUp(const PointerEvent&) {
    if (isDown_) Release(true);
}

void AchievementCardButton::OnPointerExit(const PointerEvent&) {
    if (isDown_) Release(false);
}

void AchievementCardButton::ScaleTo(float scale) {
    for (const Ref<SceneObject>& child : sceneObject()->children()) {
        // A quick tap lets go before the 0.25 seconds are over, so the tween still running is
        // ended before the opposite one starts.
        Tween::KillAll(child);
        Tween::Scale(child, scale, scaleSeconds).SetEase(Ease::OutBack);
    }
}

}  // namespace Tumo::UI::Book
