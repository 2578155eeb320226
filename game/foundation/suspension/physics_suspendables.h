#pragma once

#include "platform/core/math.h"

class Body;
class HingeJoint;
class Joint;

// What a body or joint was before its owner was suspended. The owner makes one of these when it is
// suspended, keeps it, and applies it when it resumes.

/// Holds a body still, and lets it go on from rest.
class Rigidbody2DSuspendables {
public:
    Rigidbody2DSuspendables(Body& body, bool suspend);

    static void Suspend(Body& body);
    void Apply(Body& body) const;

private:
    bool isKinematic_;
};

/// Switches a joint off, and back to how it was.
class JointSuspendables {
public:
    JointSuspendables(Joint& joint, bool suspend);

    static void Suspend(Joint& joint);
    void Apply(Joint& joint) const;

private:
    bool enabled_;
};

using FixedJoint2DSuspendables = JointSuspendables;
using SpringJoint2DSuspendables = JointSuspendables;

/// The same for a hinge, which also gets its anchors back instead of measuring them anew.
class HingeJoint2DSuspendables {
public:
    HingeJoint2DSuspendables(HingeJoint& joint, bool suspend);

    static void Suspend(HingeJoint& joint);
    void Apply(HingeJoint& joint) const;

private:
    bool enabled_;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
};
