/*
 * Records the joints and dynamic bodies under a root when constructed, and gives each its recorded
 * state back in Apply.
 */
#include "game/obstacles/traps/machinery_snapshot.h"

#include "game/foundation/suspension/suspendable.h"
#include "platform/physics/joints.h"

MachinerySnapshot::MachinerySnapshot(const SceneObject& root) {
    for (const auto& joint : root.GetAllInChildren<Joint>()) {
        // Hinges have a snapshot type of their own, so they are kept apart from other joints.
        if (const auto hinge = joint.As<HingeJoint>()) {
            hinges_.emplace_back(hinge, HingeJoint2DSuspendables(*hinge, true));
        } else {
            otherJoints_.emplace_back(joint, JointSuspendables(*joint, true));
        }
    }
    for (const auto& body : root.GetAllInChildren<Body>()) {
        if (body->type() == BodyType::Dynamic && !body->Get<ISuspendable>())
            bodies_.emplace_back(body, Rigidbody2DSuspendables(*body, true));
    }
}

void MachinerySnapshot::Apply() const {
    const auto restore = [](const auto& snapshots) {
        for (const auto& [part, snapshot] : snapshots) {
            // A part may have been destroyed since the snapshot was taken.
            if (part) snapshot.Apply(*part);
        }
    };
    restore(bodies_);
    restore(hinges_);
    restore(otherJoints_);
}
