/*
 * Turns touches, frame updates and trigger contacts into events; the motion sensor keeps a list of
 * the colliders it let in, so that only the first arrival and the last departure count.
 */
#include "game/obstacles/props/sensors.h"

#include "platform/input/input.h"
#include "platform/physics/collider.h"

void TouchableObject::OnTouchStart(const Touch&) {
    if (!isEnabled()) return;
    onTouch.Raise();
    if (useOnlyOnce) DestroyComponentNow();
}

void TouchAnywhereEvent::OnUpdate() {
    if (Input::touchCount() == 0) return;
    onTouch.Raise();
    DestroyComponent();
}

void MotionSensor::OnTriggerEnter(const Ref<Collider>& other) {
    if (!layermask.Has(other->sceneObject()->layer())) return;
    detected_.push_back(other);
    if (detected_.size() == 1) onMotionStart.Raise();
}

void MotionSensor::OnTriggerExit(const Ref<Collider>& other) {
    // A collider that the mask kept out erases nothing, so its leaving cannot end a motion.
    if (std::erase(detected_, other) > 0 && detected_.empty()) onMotionEnd.Raise();
}
