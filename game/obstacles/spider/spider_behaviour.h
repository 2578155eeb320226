#pragma once

#include <memory>
#include <optional>

#include "game/foundation/suspension/physics_suspendables.h"
#include "game/foundation/suspension/suspendable.h"
#include "game/obstacles/spider/spider_states.h"
#include "platform/core/event.h"
#include "platform/scene/behaviour.h"

class SpringJoint;
class StretchyLine;
struct Touch;
namespace Tamrion::FiniteStateMachine {
class StateMachineModule;
}

namespace Tamrion::Spider {

class Spider;

/// A spider on its thread, who keeps a letter from the Verozeros. A tap makes it drop the letter,
/// and pulling it down and letting go flings it away. Its object's up runs down the thread, whose
/// top is marked by its second child. Nothing of it runs until the level builder has called Init.
class SpiderBehaviour final : public Behaviour, public ISuspendable {
public:
    struct States {
        std::shared_ptr<SpiderCreep> creep;
        std::shared_ptr<SpiderDrag> drag;
        std::shared_ptr<SpiderFling> fling;
        std::shared_ptr<SpiderIdle> idle;
        std::shared_ptr<SpiderHide> hide;
        std::shared_ptr<SpiderSpring> spring;
        std::shared_ptr<SpiderStun> stun;
    };

    /// When it has been chosen to show, and has its states.
    Event<> onInit;
    /// When it has crept to something and taken it.
    Event<> onGrabObject;
    /// When its flight ends, and then when it has left the level.
    Event<> onFling, onDisable;

    bool alwaysShow = false;
    /// The share of its thread that is left while it hides.
    float hideLengthPercentage = 0.5f;
    /// How far the thread can be pulled beyond its length.
    float stretchDistance = 7.5f;

    Ref<Body> body;
    Ref<SpringJoint> spring;
    Ref<Spider> spider;
    Ref<StretchyLine> line;
    States states;

    /// Shows it, or hides it for the level.
    void Init(bool active);

    bool IsIn(const FiniteStateMachine::StatePtr& state) const;
    void SetState(const FiniteStateMachine::StatePtr& state);
    /// Of the finger that holds it.
    const Touch& gesture() const;

    Vec2 position() const { return sceneObject()->position2D(); }
    Vec2 up() const { return Vec2(sceneObject()->up()); }
    Vec2 startPosition() const { return startPosition_; }
    /// The top of the thread.
    Vec2 anchor() const { return anchor_; }
    float restLength() const { return restLength_; }
    float reach() const { return restLength_ + stretchDistance; }

    /// Lets the thread out to its length.
    void RestorePhysicsProperties();
    void RotateToWebDirection();

    bool isSuspended() const override { return suspendedBody_.has_value(); }
    void SetSuspended(bool suspended) override;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void Setup();
    void AddTransitions();

    Ref<FiniteStateMachine::StateMachineModule> module_;
    std::optional<Rigidbody2DSuspendables> suspendedBody_;
    std::optional<SpringJoint2DSuspendables> suspendedSpring_;
    Vec2 startPosition_{};
    Vec2 anchor_{};
    float restLength_ = 0;
    bool discovered_ = false;
};

}  // namespace Tamrion::Spider
