/*
 * Turns one finger's touches into a drag of the key, and its release into a choice of keyhole.
 * While the finger moves, the keyhole under the tip is tracked and lit; on release that one is
 * chosen, or else one left a moment ago. A right choice unlocks the padlock, a wrong one leaves a
 * broken piece that later calls Respawn, and no choice sends the key home. The idle bounce and the
 * drag both set the position, so bounceStart_ must be empty whenever something else moves the key.
 */
#include "game/locks/padlock/plate_lock_key.h"

#include <cmath>

#include "game/content/audio/audio_clip_manager.h"
#include "game/foundation/effects/indication_helper.h"
#include "game/locks/padlock/plate_lock.h"
#include "game/locks/padlock/plate_lock_keyhole.h"
#include "game/locks/padlock/plate_lock_pieces.h"
#include "game/locks/parts/beginners_help.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/save_manager.h"
#include "platform/input/touches.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/label.h"

namespace {

constexpr float graceSeconds = 0.25f;
constexpr float bounceHeight = 10;
constexpr float bounceRate = 5;
constexpr float levellingSeconds = 0.5f;
constexpr float homeMoveSeconds = 0.95f;
constexpr float homeTurnSeconds = 1;

}  // namespace

// Home is wherever the template put the key, noted before a bounce or a drag can move it.
void PlateLockKey::OnCreate() {
    startLocalPosition_ = sceneObject()->localPosition();
    startAngle_ = sceneObject()->localAngle();
}

void PlateLockKey::OnStart() {
    // Made any sooner, the hint would be suspended along with the level.
    if (NeedsBeginnersHelp(SaveManager::currentProfile()->curriculum.plateLockResults))
        AddUiTapHint(sceneObject());
}

void PlateLockKey::OnEnable() {
    Touches::onTouchStart.Subscribe(this, &PlateLockKey::OnTouchStart);
    Touches::onTouchDown.Subscribe(this, &PlateLockKey::OnTouchDown);
    Touches::onTouchUp.Subscribe(this, &PlateLockKey::OnTouchUp);
    StartBounce();
}

void PlateLockKey::OnDisable() {
    // This also runs when a keyhole is chosen, as the key is then deactivated. Touches reach it
    // again once Respawn has enabled it.
    for (auto* event : {&Touches::onTouchStart, &Touches::onTouchDown, &Touches::onTouchUp})
        event->Unsubscribe(this);
    // Its hint is over, and would begin again with the key.
    if (const auto hint = sceneObject()->GetInChildren<IndicationHelper>(Inactive::Include))
        hint->sceneObject()->Destroy();
}

void PlateLockKey::OnUpdate() {
    if (!bounceStart_) return;
    // The offset is measured from home and not added up frame by frame, so the key cannot drift.
    // It swings 10 units up and down, and begins at 0 without a jump.
    const auto time = static_cast<float>(Time::realTime() - *bounceStart_);
    sceneObject()->SetLocalPosition(startLocalPosition_ +
                                    Vec2(0, bounceHeight * std::sin(bounceRate * time)));
}

void PlateLockKey::OnTouchStart(const Touch& touch) {
    // The first finger keeps the key until it lifts; a second one is ignored.
    if (finger_ || touch.pickedUiElement != sceneObject()) return;
    finger_ = touch.fingerIndex;
    // Otherwise OnUpdate would pull the key back to its bounce in every frame of the drag.
    bounceStart_.reset();
    padlock->Awaken();
    padlock->SpeakCorrectWord();
    // The key may be caught on its way home, and those tweens would fight the finger.
    Tween::KillAll(sceneObject());
    Tween::LocalRotate(sceneObject(), 0.f, levellingSeconds).SetEase(Ease::OutBounce);
}

void PlateLockKey::OnTouchDown(const Touch& touch) {
    // An empty finger_ equals no index, so touches that did not begin on the key are dropped here
    // too.
    if (finger_ != touch.fingerIndex) return;
    if (const auto point = img->uiRect()->parent()->ScreenToLocal(touch.position))
        sceneObject()->SetLocalPosition(*point);
    Enter(GetKeyholeUnderKey());
}

void PlateLockKey::OnTouchUp(const Touch& touch) {
    if (finger_ != touch.fingerIndex) return;
    // The place where the finger lifts counts as a last move, so the choice rests on the final
    // position.
    OnTouchDown(touch);
    finger_.reset();
    // Read before the two lines below, which forget both the current keyhole and the recent ones.
    const auto chosen = lastKeyhole_ ? lastKeyhole_ : GetRecentKeyhole();
    Enter({});
    keyholeHistory_.clear();
    if (!chosen) return GoHome();
    Tween::KillAll(sceneObject());
    sceneObject()->SetActive(false);
    chosen->isCorrectAnswer ? TurnIn(chosen) : BreakIn(chosen);
}

Ref<PlateLockKeyhole> PlateLockKey::GetKeyholeUnderKey() const {
    for (const auto& keyhole : padlock->keyholes()) {
        if (keyhole->IsTouchedBy(tip->position())) return keyhole;
    }
    return {};
}

// Goes from the oldest entry to the newest and skips those left more than 0.25 seconds ago. If the
// right keyhole was left 0.2 seconds ago and a wrong one 0.1, the right one is returned; with
// wrong ones alone, the latest.
Ref<PlateLockKeyhole> PlateLockKey::GetRecentKeyhole() {
    Ref<PlateLockKeyhole> newest;
    for (const auto& [keyhole, leftAt] : keyholeHistory_) {
        if (Time::time() > leftAt + graceSeconds) continue;
        if (keyhole->isCorrectAnswer) return keyhole;
        newest = keyhole;
    }
    return newest;
}

void PlateLockKey::Enter(const Ref<PlateLockKeyhole>& keyhole) {
    // Called at every move of the finger, but a change of keyhole is all that matters.
    if (keyhole == lastKeyhole_) return;
    if (lastKeyhole_) lastKeyhole_->SetBackground(PlateLockKeyhole::Background::Normal);
    // Just a step off into the open is remembered. When the tip goes straight to another plate,
    // that plate becomes the current choice.
    if (lastKeyhole_ && !keyhole) keyholeHistory_.push_back({lastKeyhole_, Time::time()});
    if (keyhole) keyhole->SetBackground(PlateLockKeyhole::Background::Highlight);
    lastKeyhole_ = keyhole;
    ShowIn(keyhole);
}

void PlateLockKey::ShowIn(const Ref<PlateLockKeyhole>& keyhole) {
    img->SetEnabled(!keyhole);
    unlockedKey->SetEnabled(static_cast<bool>(keyhole));
    if (keyhole) unlockedKey->sceneObject()->SetPosition(keyhole->hole->position());
}

void PlateLockKey::TurnIn(const Ref<PlateLockKeyhole>& keyhole) {
    // The release has just hidden the inserted key, so it is shown again for good.
    ShowIn(keyhole);
    unlockedKey->SetSprite("locks/keys/turned");
    keyhole->ShowSolved();
    AudioClipManager::Play(Sounds::UI_Locks_KeyInsert);
    padlock->SpeakCorrectWord();
    padlock->Unlock(keyhole->text->text());
}

void PlateLockKey::BreakIn(const Ref<PlateLockKeyhole>& keyhole) {
    // Placed under the key's parent, because the key itself is inactive by now and would hide it.
    const auto piece = brokenKey.Instantiate(keyhole->hole->position(), 0, sceneObject()->parent())
                           ->Get<PlateLockBrokenKey>();
    piece->padlockKeyhole = keyhole;
    piece->key = this;
    AudioClipManager::Play(Sounds::UI_Locks_KeyBreak);
    padlock->AnsweredWrong(keyhole->text->text());
}

void PlateLockKey::GoHome() {
    Tween::KillAll(sceneObject());
    Tween::LocalMove(sceneObject(), startLocalPosition_, homeMoveSeconds);
    // The turn lasts a little longer than the move, 1 second against 0.95, so the bounce begins
    // when both are done.
    Tween::LocalRotate(sceneObject(), startAngle_, homeTurnSeconds).OnComplete([this] {
        StartBounce();
    });
}

void PlateLockKey::Respawn() {
    sceneObject()->SetLocalPosition(startLocalPosition_);
    sceneObject()->SetLocalAngle(startAngle_);
    // Enabling the key subscribes it to touches and starts the bounce, so it should be home
    // already.
    sceneObject()->SetActive(true);
    spawnEffect.Instantiate(sceneObject()->position(), 0, sceneObject()->parent());
}
