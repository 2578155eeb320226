/*
 * Turns objects frame by frame, and fixes a joint's measures once at the start. Rotate may pick a
 * random pose on creation, and then adds to its local angles on each update.
 */
#include "game/foundation/objects/motion_behaviours.h"

#include "platform/core/random.h"
#include "platform/physics/joints.h"

void Rotate::OnCreate() {
    if (!randomStartRotation) return;
    Vec3 angles{};
    for (int axis = 0; axis < 3; axis++) {
        if (rotationDirection[axis] != 0) angles[axis] = Random::Range(0.f, 360.f);
    }
    sceneObject()->SetEulerAngles(angles);
}

void Rotate::OnUpdate() {
    // The direction is normalized so that its length does not change the speed.
    const Vec3 turn = Math::Normalized(rotationDirection) * speed * Time::deltaTime();
    sceneObject()->SetLocalEulerAngles(sceneObject()->localEulerAngles() + turn);
}

void LookAt::OnUpdate() {
    // It looks at the target's mirror image: an object at z 0 with its target at z -10 looks
    // towards z 10.
    if (target) sceneObject()->LookAt(2.f * sceneObject()->position() - target->position());
}

void DisableAutoConfigureOnStart::OnStart() {
    const auto joint = Get<Joint>();
    if (!joint) return;

    if (const auto relative = joint.As<RelativeJoint>()) {
        if (offset) relative->SetAutoConfigureOffset(false);
    } else if (const auto targeted = joint.As<TargetJoint>()) {
        if (target) targeted->SetAutoConfigureTarget(false);
    } else if (anchor) {
        joint->SetAutoConfigureConnectedAnchor(false);
    }
    // These two checks stand apart from the chain above, so they apply whichever branch it took.
    if (const auto span = joint.As<SpanningJoint>(); span && distance)
        span->SetAutoConfigureDistance(false);
    if (const auto slider = joint.As<SliderJoint>(); slider && angle)
        slider->SetAutoConfigureAngle(false);
}
