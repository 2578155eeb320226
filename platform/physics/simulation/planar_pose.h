#pragma once

#include "platform/core/math.h"

class SceneObject;

namespace detail {

/// The angle by which an object looks turned in the world. Under a mirrored or flipped ancestor
/// that is not the sum of the local angles.
float PlanarAngle(const SceneObject& object);
void SetPlanarAngle(SceneObject& object, float degrees);

/// Whether turning it leaves the plane's shapes below it as they were: so unless an ancestor
/// scales or tilts it unevenly.
bool TurnsRigidly(const SceneObject& object);

/// Whether it is scaled to nothing along x or y.
bool IsFlat(const SceneObject& object);

/// Whether it is active in a loaded scene and staying there, so that its hooks are due.
bool IsInPlay(const SceneObject& object);

/// A map of the plane onto itself.
struct Placement {
    glm::mat2 linear{1};
    Vec2 origin{};

    /// From the object's local space to the world.
    static Placement Of(const SceneObject& object);
    /// The same, into the space of something that stands at this position and angle instead.
    Placement SeenFrom(Vec2 position, float degrees) const;

    Vec2 operator()(Vec2 point) const { return linear * point + origin; }
    float largestScale() const { return glm::max(glm::length(linear[0]), glm::length(linear[1])); }
    /// At most how far apart the two put a point within `reach` of the local origin.
    float DistanceTo(const Placement& other, float reach) const;
};

}  // namespace detail
