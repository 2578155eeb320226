#pragma once

#include <memory>
#include <optional>

#include "platform/physics/joint.h"

class b2Body;
class b2Joint;
struct b2JointDef;

namespace detail {

/// A Joint's counterpart in the solver, which is made anew whenever anything about it changes.
class JointProxy : public std::enable_shared_from_this<JointProxy> {
public:
    /// One of the two things that are joined.
    struct End {
        b2Body* body = nullptr;
        Vec2 anchor{};  ///< In the solver body's space.
        float mass = 0;
    };

    static JointProxy& Of(b2Joint& joint);

    explicit JointProxy(Joint& joint) : joint_(&joint) {}

    void Enlist();
    void Outdate() { outdated_ = true; }
    /// Before each step. False once the world need not ask any more.
    bool Sync();
    /// The solver has taken it away with one of its bodies.
    void OnJointLost() { solverJoint_ = nullptr; }

    // For Joint::Build. The connected end is the solver's A, and the own one its B.

    const End& connected() const { return connected_; }
    const End& own() const { return own_; }
    /// The angle between the bodies in radians: `kept`, which is measured now if it is empty.
    float RestAngle(std::optional<float>& kept) const;
    /// Fills in the bodies and makes the joint.
    b2Joint& Create(b2JointDef& definition);

private:
    void Release();

    Ref<Joint> joint_;
    b2Joint* solverJoint_ = nullptr;
    End own_, connected_;
    unsigned teleports_ = 0;
    bool listed_ = false;
    bool outdated_ = true;
};

}  // namespace detail
