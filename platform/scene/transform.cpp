/*
 * Stores a pose relative to the parent and works out the world pose only when it is asked for.
 * Local setters store a value and call Invalidate; world setters first convert to the parent's
 * space and then go through the local ones. Readers of the world pose call Refresh, which brings
 * the ancestors up to date before itself. Two flags keep repeated moves cheap: one says that the
 * cached pose is out of date, the other that the move has been told to those below.
 */
#include "platform/scene/transform.h"

#include <cmath>

#include "platform/core/error.h"
#include "platform/core/static.h"

namespace {

// A count and not a flag, so that Unheard objects may nest.
Static<int> unheardMoves;

void RequireFinite(Vec4 value) {
    // One sum tests all four, since NaN and infinity survive addition: infinity plus minus
    // infinity is NaN.
    if (!std::isfinite(value.x + value.y + value.z + value.w)) {
        throw ArgumentError("A position, rotation or scale must be a finite number");
    }
}

Vec3 Divided(Vec3 value, Vec3 scale, Vec3 whereFlat = {}) {
    constexpr float flat = 1e-12f;
    for (int axis = 0; axis < 3; ++axis) {
        // (6, 5, 4) divided by (2, 0, 1) is (3, whereFlat.y, 4).
        value[axis] = std::abs(scale[axis]) > flat ? value[axis] / scale[axis] : whereFlat[axis];
    }
    return value;
}

}  // namespace

// Copies the local pose only. The copy has no parent and starts out of date; asking for the
// angles, not reading the field, brings them up to date first.
Transform::Transform(const Transform& other)
    : localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_),
      localEulerAngles_(other.localEulerAngles()) {}

void Transform::SetLocalPosition(Vec3 position) {
    // Setting the same value tells nobody. NaN equals nothing, so it still reaches the check
    // below.
    if (position == localPosition_) return;
    RequireFinite(Vec4(position, 0));
    localPosition_ = position;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (rotation == localRotation_) return;
    RequireFinite(Vec4(rotation.x, rotation.y, rotation.z, rotation.w));
    localRotation_ = glm::normalize(rotation);
    eulerAnglesStale_ = true;
    Invalidate();
}

Quat Transform::rotation() const {
    Refresh();
    return rotation_;
}

void Transform::SetRotation(const Quat& rotation) {
    // The world rotation is the parent's times the local one; the conjugate undoes the parent's,
    // as it is the inverse of a unit quaternion.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

Vec3 Transform::localEulerAngles() const {
    if (std::exchange(eulerAnglesStale_, false)) localEulerAngles_ = Math::ToEuler(localRotation_);
    return localEulerAngles_;
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    SetLocalRotation(Math::FromEuler(degrees));
    // Has to follow SetLocalRotation, which marks the angles as stale. A quaternion does not keep
    // the angles it came from, so they are stored here, wrapped: -90 reads back as 270.
    for (int axis = 0; axis < 3; ++axis) localEulerAngles_[axis] = Math::Repeat(degrees[axis], 360);
    eulerAnglesStale_ = false;
}

Vec3 Transform::eulerAngles() const {
    // Under an unturned parent world and local angles agree, so the stored ones are returned
    // instead of others worked out from the quaternion.
    const bool parentTurned = parent_ && parent_->rotation() != Math::noRotation;
    return parentTurned ? Math::ToEuler(rotation()) : localEulerAngles();
}

void Transform::SetEulerAngles(Vec3 degrees) {
    if (parent_ && parent_->rotation() != Math::noRotation) {
        SetRotation(Math::FromEuler(degrees));
    } else {
        SetLocalEulerAngles(degrees);
    }
}

void Transform::SetLocalAngle(float degrees) {
    SetLocalEulerAngles(Vec3(Vec2(localEulerAngles()), degrees));
}

void Transform::SetAngle(float degrees) {
    SetEulerAngles(Vec3(Vec2(eulerAngles()), degrees));
}

void Transform::SetRight(Vec3 direction) {
    if (Math::Normalized(direction) != Vec3{})
        SetRotation(Math::FromToRotation({1, 0, 0}, direction));
}

void Transform::SetUp(Vec3 direction) {
    if (Math::Normalized(direction) != Vec3{})
        SetRotation(Math::FromToRotation({0, 1, 0}, direction));
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Math::Normalized(point - position());
    if (direction != Vec3{}) SetRotation(Math::LookRotation(direction, up));
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    RequireFinite(Vec4(scale, 0));
    localScale_ = scale;
    Invalidate();
}

Vec3 Transform::worldScale() const {
    // Multiplied level by level, because a matrix does not show which axes were mirrored.
    return parent_ ? parent_->worldScale() * localScale_ : localScale_;
}

const Mat4& Transform::localToWorld() const {
    Refresh();
    return localToWorld_;
}

Vec3 Transform::TransformPoint(Vec3 point) const {
    return Vec3(localToWorld() * Vec4(point, 1));
}

Vec3 Transform::TransformVector(Vec3 vector) const {
    return Vec3(localToWorld() * Vec4(vector, 0));
}

// These undo one level at a time, since a matrix with a zero scale in it has no inverse.
Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    if (parent_) point = parent_->InverseTransformPoint(point);
    // Takes off translation, rotation and scale in that order, the reverse of how Refresh applies
    // them.
    return Divided(glm::conjugate(localRotation_) * (point - localPosition_), localScale_);
}

Vec3 Transform::InverseTransformVector(Vec3 vector) const {
    if (parent_) vector = parent_->InverseTransformVector(vector);
    return Divided(glm::conjugate(localRotation_) * vector, localScale_);
}

std::uint32_t Transform::poseVersion() const {
    // A pending move is counted only by this refresh, so several moves between two reads raise the
    // version once.
    Refresh();
    return poseVersion_;
}

void Transform::AttachTo(const Transform* parent, bool keepWorldPose) {
    if (!keepWorldPose) {
        parent_ = parent;
        return Invalidate();
    }
    // The world pose must be read before the parent changes. A world scale of 6 under a new parent
    // of scale 2 becomes a local 3; along an axis where the parent is flat, the local scale stays.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    AttachTo(parent, false);
    SetPosition(oldPosition);
    SetRotation(oldRotation);
    SetLocalScale(parent ? Divided(oldScale, parent->worldScale(), localScale_) : oldScale);
}

Transform::Unheard::Unheard() {
    ++*unheardMoves;
}

Transform::Unheard::~Unheard() {
    --*unheardMoves;
}

void Transform::Invalidate() {
    if (unheardMoves.exists() && *unheardMoves > 0) return InvalidateUnheard();
    stale_ = true;
    // Everything below a transform that has told of a move has told of it already.
    if (!std::exchange(told_, true)) InvalidateChildren();
}

void Transform::InvalidateUnheard() {
    // Everything below a stale transform is stale already.
    if (!std::exchange(stale_, true)) InvalidateChildrenUnheard();
}

void Transform::Refresh() const {
    if (!stale_) return;
    // Clearing both flags here lets the next move spread again. A child's refresh comes through
    // its parent, so a child is not up to date below a stale parent.
    stale_ = false;
    told_ = false;
    ++poseVersion_;

    Mat4 local = glm::mat4_cast(localRotation_);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
    local[3] = Vec4(localPosition_, 1);
    // This call refreshes the parent, which is why the next line may read the parent's rotation_
    // directly.
    localToWorld_ = parent_ ? parent_->localToWorld() * local : local;
    rotation_ = parent_ ? parent_->rotation_ * localRotation_ : localRotation_;
}
