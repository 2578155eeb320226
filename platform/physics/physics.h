#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/layer_mask.h"
#include "platform/physics/collider.h"

/// Where a ray met a collider. It tests false if it met none.
struct RayHit {
    Ref<Collider> collider;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// A part of the world to look for colliders in: a turned box, grown by a radius.
struct QueryShape {
    Vec2 center{};
    Vec2 size{};
    float angle = 0;
    float radius = 0;

    static QueryShape Point(Vec2 point) { return {point}; }
    static QueryShape Circle(Vec2 center, float radius) { return {center, {}, 0, radius}; }
    static QueryShape Box(Vec2 center, Vec2 size, float angle = 0) { return {center, size, angle}; }
    /// `size` includes the round ends.
    static QueryShape VerticalCapsule(Vec2 center, Vec2 size) {
        return {center, {0, glm::max(size.y - size.x, 0.f)}, 0, size.x / 2};
    }
};

/// The physical world as a whole. Its settings last until the app ends.
///
/// Queries find triggers too, and see every enabled collider of an active object where it is now,
/// even one whose hooks have yet to run.
class Physics {
public:
    /// (0, -9.81) at first.
    static Vec2 gravity();
    static void SetGravity(Vec2 gravity);

    /// At first all layers meet. Colliders on layers that do not neither collide nor trigger.
    static void IgnoreLayerCollision(LayerMask these, LayerMask those, bool ignore = true);
    /// The same for two colliders alone. It holds until it is taken back.
    static void IgnoreCollision(const Ref<Collider>& a, const Ref<Collider>& b, bool ignore = true);

    /// The oldest collider that overlaps the shape.
    static Ref<Collider> Overlap(const QueryShape& shape, LayerMask layers = LayerMask::All());
    /// Oldest first.
    static std::vector<Ref<Collider>> OverlapAll(const QueryShape& shape,
                                                 LayerMask layers = LayerMask::All());

    /// The nearest hit. A ray that starts inside a collider hits it there, facing the ray.
    static RayHit Raycast(Vec2 origin, Vec2 direction,
                          float distance = std::numeric_limits<float>::infinity(),
                          LayerMask layers = LayerMask::All());
    static RayHit Linecast(Vec2 from, Vec2 to, LayerMask layers = LayerMask::All());

    /// Advances the world by one fixed step and reports its contacts. The frame loop does this;
    /// a script may add a step of its own, which runs no OnPhysicsStep.
    static void Step();
    /// How many of those steps have had the solver work out how things move. A step in which
    /// nothing awake could move only looks for new touches.
    static std::uint64_t solvedSteps();

    /// For the frame loop. Between these two, that is for late updates and drawing, moving bodies'
    /// objects stand between their last two steps. The simulation never sees those poses.
    static void BeginInterpolation(float stepFraction);
    static void EndInterpolation();
};
