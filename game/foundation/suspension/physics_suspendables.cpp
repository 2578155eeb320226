/*
 * Records the state of a body or joint at construction, switches it off if asked, and writes the
 * record back in Apply. The static Suspend records nothing, so a record must be made before it
 * runs.
 */
#include "game/foundation/suspension/physics_suspendables.h"

#include "platform/physics/joints.h"

Rigidbody2DSuspendables::Rigidbody2DSuspendables(Body& body, bool suspend)
    : isKinematic_(body.isKinematic()) {
    // The initializer has read the flag by now; after Suspend it would read true for any body.
    if (suspend) Suspend(body);
}

void Rigidbody2DSuspendables::Suspend(Body& body) {
    body.SetKinematic(true);
    body.Stop();
}

void Rigidbody2DSuspendables::Apply(Body& body) const {
    body.SetKinematic(isKinematic_);
    // The speed from before the suspension is not recorded, so the body starts from rest.
    body.Stop();
}

JointSuspendables::JointSuspendables(Joint& joint, bool suspend) : enabled_(joint.isEnabled()) {
    if (suspend) Suspend(joint);
}

void JointSuspendables::Suspend(Joint& joint) {
    joint.SetEnabled(false);
}

void JointSuspendables::Apply(Joint& joint) const {
    joint.SetEnabled(enabled_);
}

HingeJoint2DSuspendables::HingeJoint2DSuspendables(HingeJoint& joint, bool suspend)
    : enabled_(joint.isEnabled()),
      anchor_(joint.anchor()),
      connectedAnchor_(joint.connectedAnchor()) {
    if (suspend) Suspend(joint);
}

void HingeJoint2DSuspendables::Suspend(HingeJoint& joint) {
    // Otherwise the joint could work out a connected anchor of its own, in place of the recorded
    // one.
    joint.SetAutoConfigureConnectedAnchor(false);
    joint.SetEnabled(false);
}

void HingeJoint2DSuspendables::Apply(HingeJoint& joint) const {
    joint.SetEnabled(enabled_);
    joint.SetAnchor(anchor_);
    joint.SetConnectedAnchor(connectedAnchor_);
}
