#pragma once

#include <memory>
#include <optional>

#include "game/foundation/state_machine/triggers.h"
#include "game/foundation/suspension/quick_suspend_base.h"

namespace Tamrion::FiniteStateMachine {

/// Turns what happens to its object into triggers: steps and frames, collisions, one finger at a
/// time, taps, and the start of a mission. While it is suspended it passes nothing on.
/// The machine's Update is left to its owner.
class StateMachineModule : public QuickSuspendBase, public IContactListener {
public:
    explicit StateMachineModule(
        std::shared_ptr<StateMachine> machine = std::make_shared<StateMachine>())
        : stateMachine(std::move(machine)) {}

    std::shared_ptr<StateMachine> stateMachine;
    /// The latest report of the finger that it follows, or followed.
    std::optional<Touch> gesture;

    /// Nothing more is heard of that finger, not even its lifting.
    void ForgetFinger() { fingerIndex_.reset(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override { Tick(); }
    void OnUpdate() override { Tick(); }
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnUnsuspend() override;

    virtual void OnTouchStart(const Touch& touch);
    virtual void OnTouchDown(const Touch& touch);
    virtual void OnTouchUp(const Touch& touch);
    virtual void OnSimpleTap(const Touch& touch);
    virtual void OnMissionStarted(const std::shared_ptr<Mission>& mission);

private:
    void Tick();
    void Send(auto trigger);
    bool Follows(const Touch& touch) const;

    std::optional<int> fingerIndex_;
};

}  // namespace Tamrion::FiniteStateMachine
