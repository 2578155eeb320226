#pragma once

#include "game/foundation/state_machine/state.h"
#include "platform/tween/tween.h"

class SceneObject;

namespace Tamrion::Spider {

class SpiderBehaviour;

class SpiderState : public FiniteStateMachine::StateOf<SpiderBehaviour> {
public:
    using StateOf::StateOf;

    virtual void OnSuspended() {}
    virtual void OnUnsuspended() {}
};

/// It hangs and dozes.
class SpiderIdle final : public SpiderState {
public:
    using SpiderState::SpiderState;

    /// If its hands are empty, it looks for something below to creep to.
    bool ToCreep();
    void OnEnter() override;
    void OnUpdate() override;
};

/// It has pulled itself up, away from a Verozero.
class SpiderHide final : public SpiderState {
public:
    using SpiderState::SpiderState;

    bool VerozeroInRange() const;
    bool VerozeroOutOfRange() const;
    void OnEnter() override;
    void OnUpdate() override;

private:
    bool IsVerozeroWithin(float width) const;
};

/// It lets itself down to something, and grabs it.
class SpiderCreep final : public SpiderState {
public:
    using SpiderState::SpiderState;

    /// Has an ISpiderHoldable.
    Ref<SceneObject> target;

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
};

/// A finger pulls it against its thread, which pulses when letting go would fling it.
class SpiderDrag final : public SpiderState {
public:
    using SpiderState::SpiderState;

    bool CanFling() const;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

private:
    /// The thread's length as a share of its reach.
    float stretch_ = 0;
};

/// It shoots up out of the level, for good.
class SpiderFling final : public SpiderState {
public:
    using SpiderState::SpiderState;

    void OnEnter() override;
    void OnUpdate() override;

private:
    float activeTime_ = 0;
};

/// It bounces on its thread until it has settled.
class SpiderSpring final : public SpiderState {
public:
    using SpiderState::SpiderState;

    bool ToIdle() const;
    void OnEnter() override;
    void OnUpdate() override;

private:
    float activeTime_ = 0;
};

/// A tap has made it drop what it held, and it wobbles.
class SpiderStun final : public SpiderState {
public:
    using SpiderState::SpiderState;

    static constexpr float seconds = 2;

    bool Done() const { return !wobble_.isActive(); }
    void OnEnter() override;
    void OnExit() override;
    void OnSuspended() override { wobble_.Pause(); }
    void OnUnsuspended() override { wobble_.Play(); }

private:
    Tween wobble_;
};

}  // namespace Tamrion::Spider
