#pragma once

#include "platform/physics/collider.h"

namespace detail {
class Contacts;
}

/// Two solid colliders that touch, seen from one of them. The numbers are those of their meeting.
struct Collision {
    Ref<Collider> other;
    Ref<Collider> own;
    Vec2 point{};
    /// From the other collider towards the own one.
    Vec2 normal{};
    /// The other's velocity less the own, just before the impact.
    Vec2 relativeVelocity{};
};

/// Implement this in a component to hear of what touches the colliders of its object, or any
/// collider of its object's Body. It hears also while it is disabled.
///
/// Each pair of colliders is reported to both sides. It is a trigger pair if either is a trigger,
/// and then one must be on a dynamic or kinematic body; a collision needs a dynamic one. Calls come
/// after the solver, oldest collider first, and may change anything. No entry or stay reaches an
/// inactive object.
///
/// Whoever has heard an entry hears its exit, unless its whole scene is going away. When a
/// collider is disabled, deactivated or destroyed the exit comes at once, while `other` can
/// still be used.
class IContactListener {
public:
    virtual void OnTriggerEnter(const Ref<Collider>& /*other*/) {}
    virtual void OnTriggerExit(const Ref<Collider>& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    ~IContactListener() = default;

private:
    friend class detail::Contacts;

    // In every step between the entry's and the exit's, asleep or not. Override these as usual.
    // They are private because reaching one of them is what spares a listener further calls.
    virtual void OnTriggerStay(const Ref<Collider>& /*other*/) { hearsTriggerStay_ = false; }
    virtual void OnCollisionStay(const Collision&) { hearsCollisionStay_ = false; }

    bool hearsTriggerStay_ = true;
    bool hearsCollisionStay_ = true;
};
