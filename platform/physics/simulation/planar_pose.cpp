#include "platform/physics/simulation/planar_pose.h"

#include <cmath>

#include "platform/scene/scene_object.h"

namespace detail {
namespace {

constexpr float flatScale = 1e-6f;

/// How things are turned in an object's local space: from which angle, and in which sense.
struct Bearing {
    float angle = 0;
    float sense = 1;
};

/// -1 for an object that is seen from behind.
float Facing(const SceneObject& object) {
    const Quat rotation = object.localRotation();
    return Math::Sign(0.5f - rotation.x * rotation.x - rotation.y * rotation.y);
}

Bearing BearingWithin(const SceneObject* object) {
    if (!object) return {};
    const Bearing outer = BearingWithin(object->parent().Get());
    const float sense = outer.sense * Facing(*object);
    const Vec3 scale = object->localScale();
    return {outer.angle + sense * object->localAngle(),
            sense * Math::Sign(scale.x) * Math::Sign(scale.y)};
}

}  // namespace

float PlanarAngle(const SceneObject& object) {
    return BearingWithin(&object).angle;
}

void SetPlanarAngle(SceneObject& object, float degrees) {
    const Bearing outer = BearingWithin(object.parent().Get());
    object.SetLocalAngle((degrees - outer.angle) * outer.sense * Facing(object));
}

bool TurnsRigidly(const SceneObject& object) {
    // Its parent must map the plane by a turn, a mirror and an even scale, so that turns pass
    // through it unchanged. Far below this a shape on a body would not be made anew.
    constexpr float uneven = 1e-5f;
    const SceneObject* parent = object.parent().Get();
    if (!parent) return true;
    const glm::mat2 linear(parent->localToWorld());
    const float across = glm::dot(linear[0], linear[0]);
    const float along = glm::dot(linear[1], linear[1]);
    const float skew = glm::dot(linear[0], linear[1]);
    return std::abs(across - along) <= uneven * (across + along) &&
           std::abs(skew) <= uneven * (across + along);
}

bool IsFlat(const SceneObject& object) {
    const Vec3 scale = object.worldScale();
    return std::abs(scale.x) < flatScale || std::abs(scale.y) < flatScale;
}

bool IsInPlay(const SceneObject& object) {
    return object.activeInHierarchy() && object.scene() && !object.isDoomed();
}

Placement Placement::Of(const SceneObject& object) {
    const Mat4& matrix = object.localToWorld();
    return {glm::mat2(matrix), Vec2(matrix[3])};
}

Placement Placement::SeenFrom(Vec2 position, float degrees) const {
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    const glm::mat2 back(cosine, -sine, sine, cosine);
    return {back * linear, back * (origin - position)};
}

float Placement::DistanceTo(const Placement& other, float reach) const {
    const glm::mat2 difference = linear - other.linear;
    return glm::distance(origin, other.origin) +
           reach * (glm::length(difference[0]) + glm::length(difference[1]));
}

}  // namespace detail
