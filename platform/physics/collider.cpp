/*
 * Holds the settings of the colliders and cuts their shapes into convex pieces. A setter checks
 * its number, stores it and tells the collider's proxy only if the value has changed; the two that
 * take whole lists of points always tell it. Changes of geometry go through ShapeChanged, the
 * other settings through QueueRebuild. Contacts are kept by the World, which the touch queries
 * read and which is told when a collider is disabled, destroyed or gets another parent.
 */
#include "platform/physics/collider.h"

#include <utility>

#include <box2d/b2_settings.h>

#include "platform/physics/simulation/body_proxy.h"
#include "platform/physics/simulation/collider_proxy.h"
#include "platform/physics/simulation/convert.h"
#include "platform/physics/simulation/convex_parts.h"
#include "platform/physics/simulation/world.h"

using detail::ConvexPiece;
using detail::Finite;
using detail::NotNegative;
using detail::World;

namespace {

/// Says whether that was a change.
template <class T>
bool Assign(T& setting, T value) {
    // exchange hands back the old value, which is compared with the new one: 0.4 over 0.4 gives
    // false, and the caller leaves the proxy alone.
    return std::exchange(setting, value) != value;
}

}  // namespace

Collider::Collider(Vec2 offset)
    : offset_(Finite(offset)), proxy_(detail::ColliderProxy::For(*this)) {}

// The copy takes the settings but gets a proxy of its own, as a proxy stands for one collider.
Collider::Collider(const Collider& other)
    : Component(other),
      offset_(other.offset_),
      trigger_(other.trigger_),
      friction_(other.friction_),
      bounciness_(other.bounciness_),
      ignoredLayers_(other.ignoredLayers_),
      proxy_(detail::ColliderProxy::For(*this)) {}

void Collider::SetTrigger(bool trigger) {
    if (Assign(trigger_, trigger)) proxy_->QueueRebuild();
}

void Collider::SetOffset(Vec2 offset) {
    if (Assign(offset_, Finite(offset))) ShapeChanged();
}

void Collider::SetFriction(float friction) {
    if (Assign(friction_, NotNegative(friction))) proxy_->QueueRebuild();
}

void Collider::SetBounciness(float bounciness) {
    if (Assign(bounciness_, NotNegative(bounciness))) proxy_->QueueRebuild();
}

void Collider::SetIgnoredLayers(LayerMask layers) {
    if (Assign(ignoredLayers_, layers)) proxy_->QueueRebuild();
}

Ref<Body> Collider::body() const {
    // No body proxy above means that the collider is static, hence the empty result.
    const detail::BodyProxy* body = detail::BodyProxy::Above(*sceneObject());
    return body ? body->body() : nullptr;
}

Rect Collider::bounds() const {
    return proxy_->WorldBounds();
}

bool Collider::IsTouching(const Ref<Collider>& other) const {
    // Compares identity, not equality: two colliders with the same settings are still different
    // ones.
    return World::Get().contacts().AnyTouches(
        *this, [&](const Collider& touched) { return &touched == other.Get(); });
}

bool Collider::IsTouching(LayerMask layers) const {
    return World::Get().contacts().AnyTouches(
        *this, [&](const Collider& touched) { return layers.Has(touched.sceneObject()->layer()); });
}

void Collider::ShapeChanged() {
    proxy_->ShapeChanged();
}
void Collider::OnEnable() {
    proxy_->QueueRebuild();
}

void Collider::OnDisable() {
    proxy_->QueueRebuild();
    // The flag tells a collider that is merely disabled from one that is being destroyed, for
    // which OnDestroy passes true.
    World::Get().contacts().Withdraw(*this, false);
}

void Collider::OnDestroy() {
    proxy_->QueueRebuild();
    World::Get().contacts().Withdraw(*this, true);
}

void Collider::OnParentChanged() {
    proxy_->QueueRebuild();
    World::Get().contacts().OnParentChanged(*this);
}
void Collider::OnLayerChanged() {
    proxy_->QueueRebuild();
}
void Collider::OnMoved() {
    // Moving asks for less than the other events do: it queues the proxy without a rebuild.
    proxy_->Queue();
}

BoxCollider::BoxCollider(Vec2 size, Vec2 offset) : Collider(offset), size_(Finite(size)) {}

void BoxCollider::SetSize(Vec2 size) {
    if (Assign(size_, Finite(size))) ShapeChanged();
}

std::vector<ConvexPiece> BoxCollider::Pieces() const {
    const Vec2 half = size_ / 2.f;
    // Corners run anticlockwise from the lower left. A size of 2 by 1 gives (-1, -0.5), (1, -0.5),
    // (1, 0.5) and (-1, 0.5).
    return {{.points = {-half, {half.x, -half.y}, half, {-half.x, half.y}}}};
}

CircleCollider::CircleCollider(float radius, Vec2 offset)
    : Collider(offset), radius_(NotNegative(radius)) {}

void CircleCollider::SetRadius(float radius) {
    if (Assign(radius_, NotNegative(radius))) ShapeChanged();
}

std::vector<ConvexPiece> CircleCollider::Pieces() const {
    return {{.points = {Vec2{}}, .radius = radius_}};
}

void PolygonCollider::SetPaths(std::vector<Path> paths) {
    for (const Path& path : paths) {
        // Called only for its throw. All points are checked before the move, so a bad one leaves
        // the old paths in place.
        for (const Vec2 point : path) Finite(point);
    }
    paths_ = std::move(paths);
    ShapeChanged();
}

std::vector<ConvexPiece> PolygonCollider::Pieces() const {
    std::vector<ConvexPiece> pieces;
    for (const Path& path : paths_) {
        // One outline may yield several pieces, since the solver takes convex polygons only, with
        // a limited number of corners.
        for (Path& part : detail::ConvexParts(path, b2_maxPolygonVertices)) {
            pieces.push_back({.points = std::move(part)});
        }
    }
    return pieces;
}

void EdgeCollider::SetPoints(std::vector<Vec2> points) {
    for (const Vec2 point : points) Finite(point);
    points_ = std::move(points);
    ShapeChanged();
}

std::vector<ConvexPiece> EdgeCollider::Pieces() const {
    std::vector<ConvexPiece> pieces;
    // Each point is joined to the one before it, so four points make three lines. Starting at 1
    // means that no points or a single one make none.
    for (std::size_t i = 1; i < points_.size(); ++i) {
        pieces.push_back({.points = {points_[i - 1], points_[i]}});
    }
    return pieces;
}
