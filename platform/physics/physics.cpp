/*
 * Answers queries about the world and passes settings and steps on to it. Overlap and ray queries
 * call Sync before they read the solver's fixtures, then translate those back into colliders
 * through their proxies. Where several colliders qualify equally, the lowest id, that of the
 * oldest, wins, so results do not depend on the order in which the solver visits fixtures.
 */
#include "platform/physics/physics.h"

#include <map>

#include <box2d/box2d.h>

#include "platform/physics/simulation/collider_proxy.h"
#include "platform/physics/simulation/convert.h"
#include "platform/physics/simulation/world.h"

using detail::ColliderProxy;
using detail::Finite;
using detail::FromSolver;
using detail::ToSolver;
using detail::World;

namespace {

// Longer rays are cut to this, which keeps the end point finite even for an infinite distance.
constexpr float longestRay = 10'000;
// The solver needs a ray with some length; a shorter one is answered without it.
constexpr float shortestRay = 1e-4f;

/// Keeps the nearest hit, and of equally near ones that on the oldest collider.
class NearestHit final : public b2RayCastCallback {
public:
    NearestHit(LayerMask layers, float length) : layers_(layers), length_(length) {}

    // The result steers the solver: -1 passes over the fixture, and a fraction cuts the ray there.
    // With a length of 10, a hit at fraction 0.3 is 3 away, and nothing beyond 3 is reported
    // afterwards. So a later hit is nearer or equally near, and only the tie needs a check.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        constexpr float ignore = -1;
        const ColliderProxy& met = ColliderProxy::Of(*fixture);
        const float distance = fraction * length_;
        if (!layers_.Has(met.layer())) return ignore;
        if (hit && hit.distance == distance && hit.collider->id() < met.id()) return ignore;
        hit = {met.collider(), FromSolver(point), FromSolver(normal), distance};
        return fraction;
    }

    RayHit hit;

private:
    LayerMask layers_;
    float length_;
};

}  // namespace

Vec2 Physics::gravity() {
    return FromSolver(World::Get().solver().GetGravity());
}

void Physics::SetGravity(Vec2 gravity) {
    b2World& solver = World::Get().solver();
    solver.SetGravity(ToSolver{Finite(gravity)});
    // Sleeping bodies are not moved by gravity, so they would hang where they are until something
    // else woke them.
    for (b2Body* body = solver.GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

void Physics::IgnoreLayerCollision(LayerMask these, LayerMask those, bool ignore) {
    World::Get().IgnoreLayers(these, those, ignore);
}

void Physics::IgnoreCollision(const Ref<Collider>& a, const Ref<Collider>& b, bool ignore) {
    ColliderProxy::Of(*a).Ignore(ColliderProxy::Of(*b), ignore);
}

Ref<Collider> Physics::Overlap(const QueryShape& shape, LayerMask layers) {
    // The list is sorted by id, so its front is the oldest collider.
    const auto all = OverlapAll(shape, layers);
    return all.empty() ? nullptr : all.front();
}

std::vector<Ref<Collider>> Physics::OverlapAll(const QueryShape& shape, LayerMask layers) {
    const Vec2 half = glm::abs(Finite(shape.size)) / 2.f;
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    // Must follow SetAsBox, which sets a radius of its own. The radius rounds the box outwards: 2
    // by 1 with 0.5 covers 3 by 2. A size of zero leaves a circle.
    box.m_radius = detail::NotNegative(shape.radius);
    const b2Transform pose(ToSolver{Finite(shape.center)},
                           b2Rot(glm::radians(Finite(shape.angle))));
    b2AABB bounds;
    box.ComputeAABB(&bounds, pose, 0);

    World::Get().Sync();
    // Keyed by id, as a collider may have several fixtures and should be listed once. The map also
    // puts the oldest first.
    std::map<std::uint64_t, Ref<Collider>> found;
    World::Get().ForFixturesNear(
        {FromSolver(bounds.lowerBound), FromSolver(bounds.upperBound)}, [&](b2Fixture& near) {
            const ColliderProxy& met = ColliderProxy::Of(near);
            if (layers.Has(met.layer()) &&
                b2TestOverlap(&box, 0, near.GetShape(), 0, pose, near.GetBody()->GetTransform())) {
                found[met.id()] = met.collider();
            }
        });

    std::vector<Ref<Collider>> colliders;
    for (auto& [id, collider] : found) colliders.push_back(std::move(collider));
    return colliders;
}

RayHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    direction = Math::Normalized(Finite(direction));
    const float length = detail::NotNegative(glm::min(distance, longestRay));
    const Vec2 end = Finite(origin) + direction * length;

    World::Get().Sync();
    // The solver's ray does not report a polygon or circle that it starts inside, so those round
    // the origin are looked for first, and the oldest is kept.
    const ColliderProxy* around = nullptr;
    World::Get().ForFixturesNear({origin, origin}, [&](b2Fixture& near) {
        const ColliderProxy& met = ColliderProxy::Of(near);
        if (layers.Has(met.layer()) && near.TestPoint(ToSolver{origin}) &&
            (!around || met.id() < around->id())) {
            around = &met;
        }
    });
    // There is no surface point to report, so the hit lies at the origin, at distance 0, with its
    // normal against the ray. This holds even for a ray of no length.
    if (around) return {around->collider(), origin, -direction, 0};
    if (glm::distance(origin, end) < shortestRay) return {};

    NearestHit nearest(layers, length);
    World::Get().solver().RayCast(&nearest, ToSolver{origin}, ToSolver{end});
    return nearest.hit;
}

RayHit Physics::Linecast(Vec2 from, Vec2 to, LayerMask layers) {
    // From (0, 0) to (3, 4) this casts a ray of length 5. Lines beyond the longest ray are cut
    // short like any other.
    return Raycast(from, to - from, glm::distance(from, to), layers);
}

void Physics::Step() {
    World::Get().Step();
}
std::uint64_t Physics::solvedSteps() {
    return World::Get().solvedSteps();
}
void Physics::BeginInterpolation(float stepFraction) {
    World::Get().BeginInterpolation(stepFraction);
}
void Physics::EndInterpolation() {
    World::Get().EndInterpolation();
}
