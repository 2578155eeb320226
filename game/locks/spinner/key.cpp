/*
 * Moves a key through its states, from flying in to being dragged, slotted, and either accepted or
 * spat out. SetState is the one place where a state changes, and it stops running tweens, so it is
 * called before a new movement starts. Every key hears every touch and follows only the finger
 * stored in finger_. After a wrong try the key stays out of reach until the key manager, told by
 * onSpatOut, has shuffled the keys.
 */
#include "game/locks/spinner/key.h"

#include "game/content/audio/audio_manager.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/locks/parts/lock_speech.h"
#include "game/locks/spinner/data.h"
#include "game/locks/spinner/key_hole.h"
#include "platform/input/touches.h"
#include "platform/render/screen.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics/image.h"

namespace Tamrion::SpinnerLock {
namespace {

constexpr float moveSeconds = 0.5f;
// Longer than the flight itself, because the change to Idle would stop a move that was still
// running.
constexpr float introSeconds = 0.6f;
// Shorter than the key manager's 0.25 seconds between shuffles, so a hop ends before the next
// begins.
constexpr float shuffleMoveSeconds = 0.2f;
constexpr float spitDistance = 25;
constexpr float shakeDegrees = 5.86f;
constexpr float popScale = 0.25f;
/// How fast a key that was caught off its middle drifts under a moving finger.
constexpr float driftPerPixel = 0.5f;

}  // namespace

Ref<UiRect> Key::rect() const {
    return Get<UiRect>();
}

Vec2 Key::anchor() const {
    return rect()->anchorMin();
}

void Key::Init(std::string assignedWord, Vec2 anchor, Ref<KeyHole> keyHole) {
    assignedWord_ = std::move(assignedWord);
    keyHole_ = std::move(keyHole);
    rect()->SetAnchors(anchor, anchor);
    rect()->SetAnchoredPosition({});
    // Only x changes, so the key later flies in level with its place. On a screen 1920 wide it
    // waits at 2880.
    sceneObject()->SetPosition(Screen::width() * 1.5f, sceneObject()->position().y);

    Data::onCombinationFinished.Subscribe(this, &Key::FlyIn);
    onSlotted.Subscribe(this, &Key::CheckReleaseOnKeySlotted);
    Touches::onTouchStart.Subscribe(this, &Key::OnTouchStart);
    Touches::onTouchDown.Subscribe(this, &Key::OnTouchDown);
    Touches::onTouchUp.Subscribe(this, &Key::OnTouchUp);
}

void Key::SetState(State state) {
    // Must look at the old state, before it is overwritten, so that a key leaving the keyhole
    // frees it for others.
    if (state_ == State::Slotted) keyHole_->RemoveKey(this);
    state_ = state;
    Tween::KillAll(sceneObject());
    if (state != State::Dragging && state != State::Slotted) finger_.reset();

    // While the key is slotted, the keyhole's own picture stands in for it.
    image->SetEnabled(state != State::Slotted);
    image->SetSprite(state == State::Dragging  ? "locks/keys/held"
                     : state == State::SpatOut ? "locks/keys/sad"
                                               : "locks/keys/key");
    if (previousSpeechBubble_) {
        previousSpeechBubble_->SetParent(
            state == State::Slotted ? keyHole_->speechBubbleAnchor : speechBubbleAnchor,
            SceneObject::Keep::LocalPose);
    }
}

void Key::FlyIn() {
    Tween::AnchoredMove(rect(), {}, moveSeconds);
    CallAfter(this, introSeconds, [this] {
        SetState(State::Idle);
        Pop();
        Data::onKeysAnimationFinished.Raise();
    });
}

void Key::Release() {
    SetState(State::Released);
    Tween::AnchoredMove(rect(), {}, moveSeconds).SetEase(Ease::OutExpo).OnComplete([this] {
        SetState(State::Idle);
    });
}

void Key::SpitOut() {
    SetState(State::SpatOut);
    Audio::AssetBundleSounds::Narrator::Instructions::spinnerLock.Play(
        Audio::AudioChannels::Narrator);
    // Shifts the whole key so that its tip lies on the keyhole: with the tip at x 300 and the
    // keyhole at 280, it moves by -20.
    sceneObject()->Translate(keyHole_->sceneObject()->position() - keyTip->position());
    Tween::Sequence(sceneObject())
        .Append(Tween::AnchoredMove(rect(), {spitDistance, 0}, moveSeconds)
                    .SetRelative()
                    .SetEase(Ease::OutBack))
        .Append(Tween::AnchoredMove(rect(), {}, moveSeconds).SetEase(Ease::OutBack))
        .OnComplete([this] { onSpatOut.Raise(); });
}

void Key::ShuffleTo(Vec2 anchor) {
    Tween::KillAll(sceneObject());
    // New anchors would make the key jump, so its position on screen is put back and the tween
    // starts from there.
    const Vec3 position = sceneObject()->position();
    rect()->SetAnchors(anchor, anchor);
    sceneObject()->SetPosition(position);
    Tween::AnchoredMove(rect(), {}, shuffleMoveSeconds);
}

void Key::EndShuffle() {
    Release();
    Pop();
}

void Key::Pop() {
    // Finishing the last effect first restores the resting size. A punch begun halfway would take
    // the swollen size as its base.
    Tween::CompleteAll(image->sceneObject());
    Tween::PunchScale(image->sceneObject(), Vec3(popScale), moveSeconds, {.vibrato = 1});
}

void Key::Shake() {
    Tween::CompleteAll(image->sceneObject());
    Tween::PunchRotation(image->sceneObject(), {0, 0, shakeDegrees}, moveSeconds);
}

void Key::SpeakWord() {
    if (previousSpeechBubble_) previousSpeechBubble_->Destroy();
    previousSpeechBubble_ = speechBubble.Instantiate(speechBubbleAnchor);
    LockSpeech::Say(assignedWord_);
}

Vec2 Key::FingerPosition(const Touch& touch) const {
    return rect()->parent()->ScreenToLocal(touch.position).value_or(Vec2{});
}

void Key::OnTouchStart(const Touch& touch) {
    if (state_ != State::Idle || touch.pickedUiElement != sceneObject()) return;
    SetState(State::Dragging);
    finger_ = touch.fingerIndex;
    // Keeps the key from jumping to the finger: caught at (90, 45) with its middle at (100, 50),
    // it stays (10, 5) away.
    touchOffset_ = Vec2(sceneObject()->localPosition()) - FingerPosition(touch);
    sceneObject()->SetAsLastSibling();
    Shake();
    SpeakWord();
}

void Key::OnTouchDown(const Touch& touch) {
    // An empty finger_ equals no index, so a key that isn't held ignores the touch.
    if (finger_ != touch.fingerIndex) return;
    sceneObject()->SetLocalPosition(FingerPosition(touch) + touchOffset_);
    const bool atKeyHole = keyHole_->ContainsPoint(keyTip->position());
    if (state_ == State::Slotted) {
        if (!atKeyHole) SetState(State::Dragging);
        return;
    }
    // Grows with the finger's speed and is 0 while it rests. At 0.02 seconds a frame and 10 pixels
    // moved, it is 0.1, which turns an offset of (10, 5) into (9, 4.5).
    const float drift = Time::deltaTime() * glm::length(touch.deltaPosition) * driftPerPixel;
    touchOffset_ = Math::Lerp(touchOffset_, Vec2{}, drift);
    if (!atKeyHole || !keyHole_->InsertKey(this)) return;
    SetState(State::Slotted);
    onSlotted.Raise(*this);
}

void Key::OnTouchUp(const Touch& touch) {
    if (finger_ != touch.fingerIndex) return;
    finger_.reset();
    if (state_ == State::Dragging) return Release();
    // Only a slotted key gets this far, as SetState clears the finger in the remaining states.
    if (!keyHole_->LockKey()) return SpitOut();
    sceneObject()->SetActive(false);
}

void Key::CheckReleaseOnKeySlotted(const Key& key) {
    // With several fingers, keys can be dragged together. Once one is slotted, the others go home.
    if (&key != this && state_ == State::Dragging) Release();
}

}  // namespace Tamrion::SpinnerLock
