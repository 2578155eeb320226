#include "platform/physics/simulation/collider_proxy.h"

#include <algorithm>
#include <utility>

#include <box2d/box2d.h>

#include "platform/geometry/outline.h"
#include "platform/physics/simulation/body_proxy.h"
#include "platform/physics/simulation/convert.h"
#include "platform/physics/simulation/world.h"

namespace detail {
namespace {

/// Smaller shapes than these upset the solver, and are left out.
constexpr float leastLength = 0.001f;
constexpr float leastArea = 1e-5f;
/// A shape that has shifted less than this on its body is not worth making anew.
constexpr float shapeTolerance = 0.002f;

/// Fills the shape in directly: the solver's own way asserts on thin polygons.
bool MakePolygon(std::vector<Vec2> corners, b2PolygonShape& shape) {
    const auto isClose = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < leastLength; };
    corners.erase(std::unique(corners.begin(), corners.end(), isClose), corners.end());
    while (corners.size() > 1 && isClose(corners.front(), corners.back())) corners.pop_back();

    const float area = Outlines::SignedArea(corners);
    if (std::abs(area) < leastArea) return false;
    if (area < 0) std::ranges::reverse(corners);

    Vec2 sum{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 side = glm::normalize(corners[(i + 1) % corners.size()] - corners[i]);
        shape.m_vertices[i] = ToSolver{corners[i]};
        shape.m_normals[i].Set(side.y, -side.x);
        sum += corners[i];
    }
    shape.m_count = static_cast<int>(corners.size());
    shape.m_centroid = ToSolver{sum / static_cast<float>(corners.size())};
    return true;
}

/// Null for a piece that is too small.
b2Fixture* MakeFixture(b2Body& body, b2FixtureDef definition, const ConvexPiece& piece,
                       const Placement& placement) {
    std::vector<Vec2> points = piece.points;
    for (Vec2& point : points) point = placement(point);

    b2CircleShape circle;
    b2EdgeShape edge;
    b2PolygonShape polygon;
    if (points.size() == 1) {
        circle.m_p = ToSolver{points[0]};
        circle.m_radius = piece.radius * placement.largestScale();
        if (circle.m_radius >= leastLength) definition.shape = &circle;
    } else if (points.size() == 2) {
        edge.SetTwoSided(ToSolver{points[0]}, ToSolver{points[1]});
        if (glm::distance(points[0], points[1]) >= leastLength) definition.shape = &edge;
    } else if (MakePolygon(std::move(points), polygon)) {
        definition.shape = &polygon;
    }
    return definition.shape ? body.CreateFixture(&definition) : nullptr;
}

}  // namespace

std::shared_ptr<ColliderProxy> ColliderProxy::For(Collider& collider) {
    auto proxy = std::make_shared<ColliderProxy>(collider);
    proxy->Queue();
    return proxy;
}

ColliderProxy& ColliderProxy::Of(b2Fixture& fixture) {
    return *reinterpret_cast<ColliderProxy*>(fixture.GetUserData().pointer);
}

const std::vector<ConvexPiece>& ColliderProxy::pieces() {
    if (pieces_) return *pieces_;
    pieces_ = collider_->Pieces();
    reach_ = 0;
    for (ConvexPiece& piece : *pieces_) {
        for (Vec2& point : piece.points) {
            point += collider_->offset();
            reach_ = glm::max(reach_, glm::length(point) + piece.radius);
        }
    }
    return *pieces_;
}

const std::vector<PlacedFixture>& ColliderProxy::PlacedFixtures(std::uint64_t moment) {
    if (std::exchange(placedAt_, moment) != moment) {
        placed_.clear();
        for (const b2Fixture* fixture : fixtures_) placed_.emplace_back(*fixture);
    }
    return placed_;
}

Rect ColliderProxy::WorldBounds() {
    const Placement placement = Placement::Of(*collider_->sceneObject());
    std::optional<Rect> bounds;
    for (const ConvexPiece& piece : pieces()) {
        const Vec2 diameter(2 * piece.radius * placement.largestScale());
        for (const Vec2 point : piece.points) {
            const Rect around = Rect::FromCenter(placement(point), diameter);
            bounds = bounds ? bounds->Including(around) : around;
        }
    }
    return bounds.value_or(Rect::FromCenter(placement(collider_->offset()), {}));
}

std::optional<Rect> ColliderProxy::SolverBounds() const {
    std::optional<Rect> bounds;
    for (const b2Fixture* fixture : fixtures_) {
        bounds = bounds ? bounds->Including(BoundsOf(*fixture)) : BoundsOf(*fixture);
    }
    return bounds;
}

bool ColliderProxy::meetsAnything() const {
    return World::Get().MeetsAnything(layer_, ignoredLayers_);
}

bool ColliderProxy::Meets(const ColliderProxy& other) const {
    if (id_ < other.id_) return other.Meets(*this);
    return World::Get().LayersMeet(layer_, other.layer_) && !ignoredLayers_.Has(other.layer_) &&
           !other.ignoredLayers_.Has(layer_) && !ignored_.contains(other.id_);
}

void ColliderProxy::Ignore(ColliderProxy& other, bool ignore) {
    if (id_ < other.id_) return other.Ignore(*this, ignore);
    if (ignore ? ignored_.insert(other.id_).second : ignored_.erase(other.id_) > 0) QueueRebuild();
}

void ColliderProxy::Queue() {
    if (!std::exchange(queued_, true)) World::Get().Queue(*this);
}

void ColliderProxy::QueueRebuild() {
    outdated_ = true;
    Queue();
}

void ColliderProxy::ShapeChanged() {
    pieces_.reset();
    QueueRebuild();
}

void ColliderProxy::Dequeue() {
    queued_ = false;
    // An object tells of a move only if its pose has been read since the last one.
    if (const Collider* collider = collider_.Get()) {
        if (const SceneObject* object = collider->sceneObject().Get()) object->localToWorld();
    }
}

void ColliderProxy::Sync() {
    Dequeue();
    const SceneObject* object = collider_ ? collider_->sceneObject().Get() : nullptr;
    const bool running = object && collider_->isActiveAndEnabled();
    const bool early = object && !running && collider_->isEnabled() && IsInPlay(*object);
    if (early) Queue();  // No hook would tell if it moved, changed or went away again.

    if (!(running || early) || IsFlat(*object)) return Leave();

    // Its own settings tell it of a change, but until it runs, nothing tells it of a new parent or
    // layer: those are looked at each time instead. Making its fixtures anew at every query would
    // cost the solver a scan of every fixture made since its last step, for each one unmade.
    BodyProxy* body = early ? BodyProxy::Above(*object) : body_;
    const bool current =
        solverBody_ && !outdated_ && (!early || (body == body_ && object->layer() == layer_));
    if (!current) body = BodyProxy::Above(*object);
    if (body && !body->solverBody()) {
        QueueRebuild();  // Its body is about to come or go.
        return Leave();
    }

    Placement placement = Placement::Of(*object);
    if (body) placement = placement.SeenFrom(body->position(), body->angle());
    if (current && placement.DistanceTo(placement_, reach_) < shapeTolerance) return;

    Leave();
    Enter(body, placement);
}

void ColliderProxy::Enter(BodyProxy* body, const Placement& placement) {
    body_ = body;
    placement_ = placement;
    layer_ = collider_->sceneObject()->layer();
    ignoredLayers_ = collider_->ignoredLayers();
    outdated_ = false;
    if (body) {
        body->Attach(*this);
        solverBody_ = body->solverBody();
    } else {
        const b2BodyDef fixed;
        solverBody_ = World::Get().solver().CreateBody(&fixed);
    }

    b2FixtureDef definition;
    definition.isSensor = collider_->isTrigger();
    definition.friction = collider_->friction();
    definition.restitution = collider_->bounciness();
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    for (const ConvexPiece& piece : pieces()) {
        b2Fixture* fixture = MakeFixture(*solverBody_, definition, piece, placement);
        if (fixture) fixtures_.push_back(fixture);
    }
    placedAt_ = 0;
    OnTeleported();
}

void ColliderProxy::Leave() {
    if (!solverBody_) return;
    Stir();
    // With what is settled, the solver keeps no contacts: what rested on this would not know.
    if (World::Get().anySettled() && (!body_ || body_->settled())) {
        if (const auto bounds = SolverBounds()) World::Get().WakeSettledNear(*bounds);
    }
    if (body_) {
        // The solver would take the changing centre of mass for a push.
        const b2Vec2 velocity = solverBody_->GetLinearVelocity();
        for (b2Fixture* fixture : fixtures_) solverBody_->DestroyFixture(fixture);
        solverBody_->SetLinearVelocity(velocity);
        body_->Detach(*this);
    } else {
        World::Get().solver().DestroyBody(solverBody_);
    }
    fixtures_.clear();
    placed_.clear();
    placedAt_ = 0;
    solverBody_ = nullptr;
    body_ = nullptr;
}

void ColliderProxy::OnTeleported() {
    Stir();
    if (solverBody_->GetType() == b2_staticBody) WakeNeighbours();
}

/// The solver never looks at a sleeping body's contacts with something static.
void ColliderProxy::WakeNeighbours() {
    if (fixtures_.empty() || fixtures_.front()->IsSensor()) return;
    std::vector<b2Body*> near;
    for (b2ContactEdge* edge = solverBody_->GetContactList(); edge; edge = edge->next) {
        near.push_back(edge->other);
    }
    World::Get().ForFixturesNear(WorldBounds(),
                                 [&](b2Fixture& fixture) { near.push_back(fixture.GetBody()); });
    for (b2Body* body : near) World::Get().Wake(*body);
}

void ColliderProxy::Stir() {
    if (!std::exchange(stirred_, true)) World::Get().contacts().NoteStirred(shared_from_this());
}

}  // namespace detail
