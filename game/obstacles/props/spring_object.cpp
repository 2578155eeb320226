/*
 * Lets one finger at a time drag a body that hangs on a spring joint. The touch events are heard
 * only while the object is enabled: a start on the object or below it claims the finger, later
 * events count only if they carry the same finger index, and the release gives the spring its own
 * frequency back. The update turns the object away from the anchor, dragged or not.
 */
#include "game/obstacles/props/spring_object.h"

#include "game/foundation/camera/camera_manager.h"
#include "game/obstacles/props/stretchy_line.h"
#include "platform/camera/camera_controller.h"
#include "platform/input/touches.h"
#include "platform/physics/body.h"
#include "platform/physics/joints.h"

void SpringObject::OnCreate() {
    body_ = Get<Body>();
    spring_ = Get<SpringJoint>();
    springStartFrequency_ = spring_->frequency();
    if (const auto line = sceneObject()->GetInChildren<StretchyLine>()) {
        const Vec2 anchor = line->sceneObject()->position2D();
        spring_->SetConnectedAnchor(anchor);
        // The present distance becomes the rest length, so the spring starts without tension.
        spring_->SetDistance(glm::distance(anchor, sceneObject()->position2D()));
    }
}

void SpringObject::OnEnable() {
    Touches::onTouchStart.Subscribe(this, &SpringObject::OnTouchStart);
    Touches::onTouchDown.Subscribe(this, &SpringObject::OnTouchDown);
    Touches::onTouchUp.Subscribe(this, &SpringObject::OnTouchUp);
}

void SpringObject::OnDisable() {
    for (auto* event : {&Touches::onTouchStart, &Touches::onTouchDown, &Touches::onTouchUp})
        event->Unsubscribe(this);
    // The end of the touch will no longer be heard, so the drag has to end here, or the spring
    // would keep its drag frequency.
    if (isBeingDragged()) LetGo();
}

void SpringObject::OnTouchStart(const Touch& touch) {
    if (isBeingDragged() || !touch.pickedObject || !touch.pickedObject->IsWithin(sceneObject()))
        return;
    fingerIndex_ = touch.fingerIndex;
    spring_->SetFrequency(springDragFrequency);
    if (const auto camera = CameraController::current()) {
        camera->RemoveAllTargets();
        camera->AddTarget(sceneObject());
    }
}

void SpringObject::OnTouchDown(const Touch& touch) {
    // The velocity equals the distance left, so a finger 2 units away pulls at 2 units a second
    // and the body slows as it gets near.
    if (fingerIndex_ == touch.fingerIndex)
        body_->SetVelocity(GestureExtensions::ToWorldPoint(touch) - sceneObject()->position2D());
}

void SpringObject::OnTouchUp(const Touch& touch) {
    if (fingerIndex_ == touch.fingerIndex) LetGo();
}

void SpringObject::LetGo() {
    fingerIndex_.reset();
    spring_->SetFrequency(springStartFrequency_);
}

void SpringObject::OnUpdate() {
    const Vec2 outwards = sceneObject()->position2D() - spring_->connectedAnchor();
    // Right above the anchor the angle is 90 - 90 = 0, so the object's up points away from the
    // anchor.
    sceneObject()->SetAngle(Math::AngleOf(outwards) - 90);
}
