#pragma once

#include <cstdint>

#include "platform/core/math.h"

/// Where a scene object is: position, rotation and scale, each relative to its parent ("local") or
/// to the world. Zero and negative scales are fine. A setter that takes a Vec2 leaves z as it is;
/// one that is given NaN or infinity throws ArgumentError.
class Transform {
public:
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(float x, float y) { SetLocalPosition(Vec2(x, y)); }
    template <std::same_as<Vec2> V>
    void SetLocalPosition(V position) {
        SetLocalPosition(Vec3(position, localPosition_.z));
    }

    Vec3 position() const { return Vec3(localToWorld()[3]); }
    Vec2 position2D() const { return Vec2(position()); }
    void SetPosition(Vec3 position);
    void SetPosition(float x, float y) { SetPosition(Vec2(x, y)); }
    template <std::same_as<Vec2> V>
    void SetPosition(V point) {
        SetPosition(Vec3(point, position().z));
    }
    /// In world space.
    void Translate(Vec3 offset) { SetPosition(position() + offset); }

    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& rotation);
    Quat rotation() const;
    void SetRotation(const Quat& rotation);

    /// Each within 0..360. Angles that were set read back as they were, only wrapped.
    Vec3 localEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    /// About the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * Math::FromEuler(degrees)); }

    /// The turn about z alone, which is all that most things have.
    float localAngle() const { return localEulerAngles().z; }
    void SetLocalAngle(float degrees);
    float angle() const { return eulerAngles().z; }
    void SetAngle(float degrees);

    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    /// These three do nothing for a zero direction.
    void SetRight(Vec3 direction);
    void SetUp(Vec3 direction);
    void LookAt(Vec3 point, Vec3 up = {0, 1, 0});

    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalScale(float x, float y) { SetLocalScale(Vec3(x, y, localScale_.z)); }
    /// The product of its own and its ancestors' scales, signs included.
    Vec3 worldScale() const;

    const Mat4& localToWorld() const;
    /// From local to world space, and back. Along an axis of zero scale the way back gives 0.
    Vec3 TransformPoint(Vec3 point) const;
    Vec3 InverseTransformPoint(Vec3 point) const;
    /// The same without the translation.
    Vec3 TransformVector(Vec3 vector) const;
    Vec3 InverseTransformVector(Vec3 vector) const;

    /// Changes whenever this object or an ancestor has moved, turned or been scaled.
    std::uint32_t poseVersion() const;

    /// While one lives, moves tell no component of them: they only show things where they stand
    /// anyway, as between two steps of physics. A component waiting to hear of a move still does.
    class Unheard {
    public:
        Unheard();
        ~Unheard();
        Unheard(const Unheard&) = delete;
        Unheard& operator=(const Unheard&) = delete;
    };

protected:
    Transform() = default;
    Transform(const Transform& other);
    ~Transform() = default;

    void AttachTo(const Transform* parent, bool keepWorldPose);
    void Invalidate();

    /// The same, unheard.
    void InvalidateUnheard();

private:
    /// Tells the object's components of the move, and invalidates the children.
    virtual void InvalidateChildren() = 0;
    virtual void InvalidateChildrenUnheard() = 0;
    void Refresh() const;

    const Transform* parent_ = nullptr;
    Vec3 localPosition_{};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Vec3 localEulerAngles_{};
    mutable bool eulerAnglesStale_ = false;

    mutable bool stale_ = true;
    /// Whether the components have heard of a move since the pose was last read.
    mutable bool told_ = true;
    mutable std::uint32_t poseVersion_ = 0;
    mutable Mat4 localToWorld_{1};
    mutable Quat rotation_{1, 0, 0, 0};
};
