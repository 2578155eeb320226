#pragma once

#include "platform/scene/behaviour.h"

// What the spinner lock does around its wheels and keys.
namespace Tamrion::SpinnerLock {

/// Drops the lock in from above the screen, and then gives the wheels their cue.
class LockAnim final : public Behaviour {
private:
    void OnEnable() override;
};

/// Has the EyeFollow on its object watch the wheels, then the keys, and then the finger.
class EyeFocus final : public Behaviour {
public:
    Ref<SceneObject> combinationFocusPoint;
    Ref<SceneObject> keysFocusPoint;

private:
    void OnCreate() override;
};

/// The stack of coins that the lock is worth, copied from its first child.
class Reward final : public Behaviour {
public:
    Vec2 spacing{0, 128};

    /// The top coin falls off.
    void OnKeyBroken();

private:
    void OnStart() override;

    int count_ = 0;
};

/// Pops up, and is gone a second later.
class SpeechBubble final : public Behaviour {
private:
    void OnCreate() override;
};

/// Springs open when the lock is solved.
class Bolt final : public Behaviour {
private:
    void OnCreate() override;
    void Activate();
};

/// Closes the screen a while after the lock is solved.
class Hider final : public Behaviour {
public:
    float duration = 2;

private:
    void OnCreate() override;
};

}  // namespace Tamrion::SpinnerLock
