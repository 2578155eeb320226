/*
 * Defines the messages that a state machine is told, one type for each kind of event. Those with
 * details share a base that keeps them, and their final types add no data, so a receiver tells a
 * beginning from an end by type alone. Those without details are empty structs, whose type is the
 * whole message.
 */
#pragma once

#include <memory>

#include "game/foundation/state_machine/state_machine.h"
#include "platform/input/touches.h"
#include "platform/physics/contact_listener.h"

// The declaration is enough here, since a shared_ptr may name a type that is still incomplete.
struct Mission;

/// What a StateMachineModule, or a creature itself, tells a state machine.
namespace Tamrion::FiniteStateMachine::Triggers {

struct ContactTriggerBase : ITrigger {
    // Takes the collision by value and moves it in, so the trigger does not refer to the caller's
    // variable.
    explicit ContactTriggerBase(Collision collision) : collision2D(std::move(collision)) {}
    Collision collision2D;
};
struct OnContactBegin final : ContactTriggerBase {
    using ContactTriggerBase::ContactTriggerBase;
};
struct OnContactEnd final : ContactTriggerBase {
    using ContactTriggerBase::ContactTriggerBase;
};

struct TouchGestureTriggerBase : ITrigger {
    explicit TouchGestureTriggerBase(Touch gesture) : gesture(std::move(gesture)) {}
    Touch gesture;
};
struct OnTouchStart final : TouchGestureTriggerBase {
    using TouchGestureTriggerBase::TouchGestureTriggerBase;
};
struct OnTouchDown final : TouchGestureTriggerBase {
    using TouchGestureTriggerBase::TouchGestureTriggerBase;
};
struct OnTouchUp final : TouchGestureTriggerBase {
    using TouchGestureTriggerBase::TouchGestureTriggerBase;
};
/// Anywhere on the screen.
struct OnSimpleTap final : TouchGestureTriggerBase {
    using TouchGestureTriggerBase::TouchGestureTriggerBase;
};

// Shares ownership of the mission, which therefore lives at least as long as the trigger.
struct OnMissionStart final : ITrigger {
    explicit OnMissionStart(std::shared_ptr<Mission> mission) : mission(std::move(mission)) {}
    std::shared_ptr<Mission> mission;
};

/// The module sends it in each physics step, and in each frame as well.
struct OnFixedUpdate final : ITrigger {};
struct OnUpdate final : ITrigger {};
struct OnAnimationFinished final : ITrigger {};
struct OnSuspended final : ITrigger {};
struct OnUnsuspended final : ITrigger {};

}  // namespace Tamrion::FiniteStateMachine::Triggers
