#pragma once

#include <functional>
#include <vector>

#include "platform/physics/body.h"
#include "platform/scene/behaviour.h"

/// A wobbly thing: a ring of small round bodies on springs round a central one.
///
/// The points are made when it starts, from the fields as they are then, on its object's layer.
/// They lie under a root object of their own, the central one first, so that scaling this object
/// leaves them alone; they are switched off and destroyed with this component. The object follows
/// the central point, and moving the object takes all points along. Its own colliders should be
/// triggers. A SoftBodyRenderer beside it draws it.
class SoftBody final : public Behaviour {
public:
    /// Of the ellipse that it fills at rest, in world units.
    Vec2 size{2, 2};
    int ringPoints = 8;
    /// Of all points together.
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    /// Of the springs, in swings a second.
    float stiffness = 6;
    float dampingRatio = 0.4f;
    /// Adds components to each point of the ring, before any of their hooks run. The point has a
    /// Body, a CircleCollider and SpringJoints, of which the first draws it to its resting place.
    std::function<void(Ref<SceneObject> point)> equipPoint;

    bool isReady() const { return !points_.empty(); }
    /// The central point, then the ring. Empty until it is ready.
    const std::vector<Ref<Body>>& points() const { return points_; }
    Ref<Body> centralBody() const { return isReady() ? points_.front() : nullptr; }

    /// Pushes it as a whole during the next step.
    void AddForce(Vec2 force);

    /// How far the material that rests at this offset from the centre has been pushed from there.
    Vec2 DisplacementAt(Vec2 offset) const;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPhysicsStep() override { Follow(); }
    void OnLateUpdate() override { Follow(); }

    void BuildPoints();
    Ref<Body> AddPoint(Vec2 offset, float radius, float massShare);
    void Follow();

    Ref<SceneObject> holder_;
    std::vector<Ref<Body>> points_;
    std::vector<Vec2> restOffsets_;
    Vec2 followedTo_{};
};
