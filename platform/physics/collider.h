#pragma once

#include <memory>
#include <vector>

#include "platform/core/layer_mask.h"
#include "platform/scene/component.h"

class Body;

namespace detail {
class ColliderProxy;

/// A convex part of a collider: a circle round one point, a line between two, or a polygon.
struct ConvexPiece {
    std::vector<Vec2> points;
    float radius = 0;
};
}  // namespace detail

/// A shape that things bump into or, as a trigger, pass through while it reports them.
///
/// It is part of the nearest enabled Body on its object or above it, and static without one. It is
/// given in its object's local space and follows the object's pose, scale and layer. While it is
/// too small to have a shape it touches nothing. A number that is not finite throws ArgumentError.
class Collider : public Component {
public:
    static constexpr bool copyable = true;

    bool isTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    /// Two colliders rub with the geometric mean of their frictions, and bounce with the greater
    /// of their bouncinesses.
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    /// Layers whose colliders it never meets, whatever the layers' own rule says; none at first.
    LayerMask ignoredLayers() const { return ignoredLayers_; }
    void SetIgnoredLayers(LayerMask layers);

    /// The body that it is part of; empty for a static collider.
    Ref<Body> body() const;
    /// What it covers in the world now, be it enabled or not.
    Rect bounds() const;

    /// Whether they touched or overlapped after the latest step.
    bool IsTouching(const Ref<Collider>& other) const;
    bool IsTouching(LayerMask layers) const;

protected:
    explicit Collider(Vec2 offset = {});
    Collider(const Collider& other);

    void ShapeChanged();

private:
    friend class detail::ColliderProxy;

    /// Without the offset.
    virtual std::vector<detail::ConvexPiece> Pieces() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override;
    void OnMoved() override;
    void OnLayerChanged() override;

    Vec2 offset_;
    bool trigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    LayerMask ignoredLayers_;
    std::shared_ptr<detail::ColliderProxy> proxy_;
};

/// A rectangle round its offset.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}, Vec2 offset = {});

    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

private:
    std::vector<detail::ConvexPiece> Pieces() const override;

    Vec2 size_;
};

/// A circle round its offset. Under an uneven scale it stays a circle, and takes the larger one.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, Vec2 offset = {});

    float radius() const { return radius_; }
    void SetRadius(float radius);

private:
    std::vector<detail::ConvexPiece> Pieces() const override;

    float radius_;
};

/// One or more filled outlines, which may be concave and wound either way.
class PolygonCollider final : public Collider {
public:
    using Path = std::vector<Vec2>;

    PolygonCollider() = default;
    explicit PolygonCollider(Path path) { SetPaths({std::move(path)}); }
    explicit PolygonCollider(std::vector<Path> paths) { SetPaths(std::move(paths)); }

    const std::vector<Path>& paths() const { return paths_; }
    void SetPaths(std::vector<Path> paths);

private:
    std::vector<detail::ConvexPiece> Pieces() const override;

    std::vector<Path> paths_;
};

/// An open line through its points, solid from both sides. Two edges never collide.
class EdgeCollider final : public Collider {
public:
    explicit EdgeCollider(std::vector<Vec2> points = {}) { SetPoints(std::move(points)); }

    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

private:
    std::vector<detail::ConvexPiece> Pieces() const override;

    std::vector<Vec2> points_;
};
