#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/foundation/state_machine/state_machine.h"
#include "game/foundation/suspension/physics_suspendables.h"
#include "game/foundation/suspension/quick_suspend_base.h"
#include "game/obstacles/plant/plant_states.h"
#include "game/obstacles/plant/plant_stomach.h"
#include "platform/physics/contact_listener.h"

class CircleCollider;
class SpringJoint;

namespace Tamrion::Plant {

class PlantPreference;

/// The trigger at a plant's mouth. While it is enabled it reports the Verozeros and words in it.
class PlantMouth final : public Behaviour, public IContactListener {
public:
    Event<const Ref<Collider>&> onTriggerEntered;

private:
    void OnTriggerStay(const Ref<Collider>& other) override;
};

/// A plant whose head, its object, sits on a spring. It sleeps until it is disturbed, snaps at what
/// passes above it, and gives everything back in the end. A finger can lead it about and feed it.
/// Nothing of it runs until the level builder has called Init.
class Plant : public QuickSuspendBase {
public:
    enum class SizeClass { Unknown, Small, Big, Boss };

    struct States {
        std::shared_ptr<PlantDrag> drag;
        std::shared_ptr<PlantIdle> idle;
        std::shared_ptr<PlantPrey> prey;
        std::shared_ptr<PlantSnap> snap;
        std::shared_ptr<PlantVomit> vomit;
        std::shared_ptr<PlantSleep> sleep;
        std::shared_ptr<PlantAwake> awake;
    };

    /// When it has been chosen to show.
    Event<> onInit;
    SizeClass sizeClass = SizeClass::Unknown;
    /// Shows whenever plants are allowed at all.
    bool alwaysShow = false;
    PlantStomach stomach;
    /// Made when it is created.
    States states;

    /// Shows it, or hides it for the level.
    void Init(bool active);

    bool IsIn(const FiniteStateMachine::StatePtr& state) const {
        return stateMachine_->current() == state;
    }
    void SetState(const FiniteStateMachine::StatePtr& state) { stateMachine_->SetState(state); }

    Vec2 position() const { return sceneObject()->position2D(); }
    Vec2 up() const { return Vec2(sceneObject()->up()); }
    Vec2 startPosition() const { return startPosition_; }
    Vec2 startUp() const { return startUp_; }
    Ref<CircleCollider> mainCollider() const;
    const std::string& vowelPreference() const;

    /// By a share of the way.
    void TurnTowards(Vec2 direction, float share);
    void MoveToPosition(Vec2 targetPosition, float speed);
    /// The spring then pulls the head this far from a point, the way it faces.
    void MoveSpringConnectedAnchor(Vec2 from, float distance);
    void RestoreSpringConnectedAnchor();
    /// An open mouth splits words, and swallows letters and Verozeros, liked or not.
    void SetMouthOpen(bool open);
    /// Swallows a Verozero or a whole word. False for anything else, and for what is inside.
    bool CaptureObject(const Ref<SceneObject>& object);
    void TemporarilyIgnoreCollision(const Ref<SceneObject>& other);
    /// Lasts so many seconds in which the plant is not suspended.
    Routine Pause(float seconds) const;

    // What it likes, and who is near.
    bool IsVerozeroValid(const Verozero& verozero) const;
    bool IsWordValid(const Word& word) const;
    bool IsObjectValid(const Ref<SceneObject>& object) const;
    bool VerozerosWithinRadius(float radius) const;
    bool PreferredVerozerosInRadius(float radius) const;
    Ref<Collider> GetClosestPreferredVerozeroWithinRadius(float radius) const;

protected:
    virtual void SetupStateTransitions(FiniteStateMachine::StateMachine& machine);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDisable() override;
    void OnSuspended() override;
    void OnUnsuspend() override;
    void Eat(const Ref<Collider>& other);

    std::optional<FiniteStateMachine::StateMachine> stateMachine_;
    Ref<Body> body_;
    Ref<SpringJoint> spring_;
    Ref<PlantMouth> mouth_;
    Ref<PlantPreference> preference_;
    std::optional<Rigidbody2DSuspendables> suspendedBody_;
    std::optional<SpringJoint2DSuspendables> suspendedSpring_;
    Vec2 startPosition_{};
    Vec2 startUp_{};
    bool discovered_ = false;
};

/// A big or boss plant: it turns after the Verozeros that it likes, and lunges as far as it looks.
class BigPlant final : public Plant {
    void SetupStateTransitions(FiniteStateMachine::StateMachine& machine) override;
};

}  // namespace Tamrion::Plant
