#pragma once

#include <optional>
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

class Image;
class UiRect;
struct Touch;

namespace Tamrion::SpinnerLock {

class KeyHole;

/// One of the spinner lock's keys. It shows no text, but says its word when it is touched. Its
/// anchor is its place among the keys, to which it returns.
class Key final : public Behaviour {
public:
    enum class State { Intro, Idle, Dragging, Slotted, Released, SpatOut, Shuffle };

    static inline Event<const Key&> onSlotted;
    /// It was the wrong one, and is back in its place.
    Event<> onSpatOut;

    Ref<Image> image;
    Ref<SceneObject> speechBubbleAnchor;
    Ref<SceneObject> keyTip;
    Template speechBubble;

    const std::string& assignedWord() const { return assignedWord_; }
    State state() const { return state_; }
    Vec2 anchor() const;

    /// It waits beyond the screen's edge until the wheels have stopped.
    void Init(std::string assignedWord, Vec2 anchor, Ref<KeyHole> keyHole);
    void BeginShuffle() { SetState(State::Shuffle); }
    /// Hurries to another place.
    void ShuffleTo(Vec2 anchor);
    void EndShuffle();

private:
    void SetState(State state);
    void FlyIn();
    void Release();
    void SpitOut();
    void Pop();

    void OnTouchStart(const Touch& touch);
    void OnTouchDown(const Touch& touch);
    void OnTouchUp(const Touch& touch);
    void CheckReleaseOnKeySlotted(const Key& key);
    void Shake();
    void SpeakWord();

    Ref<UiRect> rect() const;
    Vec2 FingerPosition(const Touch& touch) const;

    std::string assignedWord_;
    Ref<KeyHole> keyHole_;
    State state_ = State::Intro;
    /// While it is dragged or slotted.
    std::optional<int> finger_;
    Vec2 touchOffset_{};
    Ref<SceneObject> previousSpeechBubble_;
};

}  // namespace Tamrion::SpinnerLock
