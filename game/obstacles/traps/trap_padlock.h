#pragma once

#include "game/foundation/suspension/quick_suspend_base.h"
#include "platform/tween/tween.h"

class TrapBase;

/// Lets the sprite of its object flare up every few seconds, to invite a touch.
class LockGlowAnimator final : public QuickSuspendBase {
public:
    void StopGlowing();

private:
    void OnCreate() override;
    void OnSuspended() override { glowSequence_.Pause(); }
    void OnUnsuspend() override { glowSequence_.Play(); }

    Tween glowSequence_;
};

/// The padlock on a trap, a cage or a letter trap. When its owner opens it breaks off, hops away
/// and is removed. Its first child is its picture.
class TrapBasePadlock : public QuickSuspendBase {
public:
    float destroyTimer = 6;
    /// The fastest that it leaves, sideways and upwards.
    Vec2 hopMagnitude{5, 20};

protected:
    void OnCreate() override;
    virtual void BreakOff();

    Ref<TrapBase> parent_;

private:
    Routine Hop(Vec2 velocity);
};

/// Is not seen until its trap is triggered.
class TrapPadlock final : public TrapBasePadlock {
    void OnCreate() override;
};

/// Dangles, as a body of its own, from a hinge on the cage's first child.
class CagePadlock final : public TrapBasePadlock {
    void BreakOff() override;
};

/// Gives a padlock's object its picture, which hangs from that point.
void AddPadlockPicture(const Ref<SceneObject>& padlock);
