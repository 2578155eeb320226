/*
 * Feeds a state machine with what happens to its object: touches, collisions, fixed updates and
 * the start of missions, each as its own type of trigger. Of the touches, one finger at a time is
 * followed, from its start on this object until it lifts. While the module is suspended, triggers
 * are dropped and not kept for later; OnUnsuspend() then lets go of the finger that was held.
 */
#include "game/foundation/state_machine/state_machine_module.h"

#include "game/foundation/event_helper.h"

namespace Tamrion::FiniteStateMachine {

void StateMachineModule::Send(auto trigger) {
    // The copy keeps the machine alive, should a state replace it.
    if (!isSuspended()) std::shared_ptr(stateMachine)->Trigger(std::move(trigger));
}

void StateMachineModule::Tick() {
    // Sent as a type alone, so a condition on this trigger finds previousTrigger() null.
    if (!isSuspended()) std::shared_ptr(stateMachine)->Trigger<Triggers::OnFixedUpdate>();
}

void StateMachineModule::OnEnable() {
    Touches::onTouchDown.Subscribe(this, &StateMachineModule::OnTouchDown);
    Touches::onTouchStart.Subscribe(this, &StateMachineModule::OnTouchStart);
    Touches::onTouchUp.Subscribe(this, &StateMachineModule::OnTouchUp);
    Touches::onTap.Subscribe(this, &StateMachineModule::OnSimpleTap);
    Tamrion::Helpers::EventHelper::onMissionStarted.Subscribe(
        this, &StateMachineModule::OnMissionStarted);
}

void StateMachineModule::OnDisable() {
    for (auto* event :
         {&Touches::onTouchDown, &Touches::onTouchStart, &Touches::onTouchUp, &Touches::onTap})
        event->Unsubscribe(this);
    Tamrion::Helpers::EventHelper::onMissionStarted.Unsubscribe(this);
    // Its lifting will go unheard, and waiting for it would shut every other finger out.
    fingerIndex_.reset();
}

void StateMachineModule::OnCollisionEnter(const Collision& collision) {
    Send(Triggers::OnContactBegin(collision));
}

void StateMachineModule::OnCollisionExit(const Collision& collision) {
    Send(Triggers::OnContactEnd(collision));
}

bool StateMachineModule::Follows(const Touch& touch) const {
    // With no finger followed, the empty fingerIndex_ equals no index, so the touch is turned
    // away.
    return !isSuspended() && fingerIndex_ == touch.fingerIndex;
}

void StateMachineModule::OnTouchStart(const Touch& touch) {
    // While finger 0 is held, a touch by finger 1 is ignored, even on this object, and does not
    // take over when finger 0 lifts.
    if (isSuspended() || fingerIndex_) return;
    if (touch.pickedObject != sceneObject() && touch.pickedUiElement != sceneObject()) return;
    gesture = touch;
    fingerIndex_ = touch.fingerIndex;
    Send(Triggers::OnTouchStart(touch));
}

void StateMachineModule::OnTouchDown(const Touch& touch) {
    if (!Follows(touch)) return;
    gesture = touch;
    Send(Triggers::OnTouchDown(touch));
}

void StateMachineModule::OnTouchUp(const Touch& touch) {
    if (!Follows(touch)) return;
    gesture = touch;
    // Freed before the trigger is sent: should a state suspend the module in answer, OnUnsuspend()
    // finds no finger and sends no second lift.
    fingerIndex_.reset();
    Send(Triggers::OnTouchUp(touch));
}

void StateMachineModule::OnSimpleTap(const Touch& touch) {
    // Unlike the other touches, a tap is passed on whatever it hit and whichever finger is
    // followed.
    Send(Triggers::OnSimpleTap(touch));
}

void StateMachineModule::OnMissionStarted(const std::shared_ptr<Mission>& mission) {
    Send(Triggers::OnMissionStart(mission));
}

void StateMachineModule::OnUnsuspend() {
    // The finger has most likely lifted meanwhile, so whatever it held is let go.
    if (!std::exchange(fingerIndex_, std::nullopt)) return;
    // The lift is made from the last touch seen, so its data dates from before the suspension.
    // Send() drops it if isSuspended() is still true here.
    if (stateMachine->current() && gesture) Send(Triggers::OnTouchUp(*gesture));
    gesture.reset();
}

}  // namespace Tamrion::FiniteStateMachine
