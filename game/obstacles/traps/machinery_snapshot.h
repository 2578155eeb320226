#pragma once

#include <utility>
#include <vector>

#include "game/foundation/suspension/physics_suspendables.h"
#include "platform/core/ref.h"

class SceneObject;

/// Holds all bodies and joints of an obstacle still, for as long as the game is suspended. What
/// suspends itself, such as a bait or a captive, is left alone.
class MachinerySnapshot {
public:
    explicit MachinerySnapshot(const SceneObject& root);
    /// Lets them go on, from rest.
    void Apply() const;

private:
    std::vector<std::pair<Ref<Body>, Rigidbody2DSuspendables>> bodies_;
    std::vector<std::pair<Ref<HingeJoint>, HingeJoint2DSuspendables>> hinges_;
    std::vector<std::pair<Ref<Joint>, JointSuspendables>> otherJoints_;
};
