#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/simulation/placed_fixture.h"
#include "platform/physics/simulation/planar_pose.h"

class b2Body;
class b2Fixture;

namespace detail {

class BodyProxy;

/// A Collider's fixtures in the solver. They are made anew whenever its shape, as its body sees it,
/// or anything that decides what it meets has changed.
class ColliderProxy : public std::enable_shared_from_this<ColliderProxy> {
public:
    static std::shared_ptr<ColliderProxy> For(Collider& collider);
    static ColliderProxy& Of(const Collider& collider) { return *collider.proxy_; }
    static ColliderProxy& Of(b2Fixture& fixture);

    explicit ColliderProxy(Collider& collider) : collider_(&collider), id_(collider.id()) {}

    const Ref<Collider>& collider() const { return collider_; }
    std::uint64_t id() const { return id_; }
    /// These three are as of the latest Sync. A static collider has no body.
    int layer() const { return layer_; }
    /// As of its latest placing: whether anything could touch it.
    bool meetsAnything() const;
    BodyProxy* body() const { return body_; }
    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
    /// The same, placed as they stand at the moment that the caller numbers; worked out once for
    /// each.
    const std::vector<PlacedFixture>& PlacedFixtures(std::uint64_t moment);

    Rect WorldBounds();
    /// Round its fixtures, where the solver has them, if it has any.
    std::optional<Rect> SolverBounds() const;

    /// Whether neither their layers, nor the layers that either ignores, nor the two themselves
    /// keep them apart.
    bool Meets(const ColliderProxy& other) const;
    void Ignore(ColliderProxy& other, bool ignore);

    void Queue();
    void QueueRebuild();
    /// Whether it waits to be made anew.
    bool isOutdated() const { return outdated_; }
    void ShapeChanged();
    void Dequeue();
    void Sync();
    void Leave();
    void OnTeleported();

    /// Has its triggers looked for anew after the next step.
    void Stir();
    bool isStirred() const { return stirred_; }
    void Settle() { stirred_ = false; }

private:
    const std::vector<ConvexPiece>& pieces();
    void Enter(BodyProxy* body, const Placement& placement);
    void WakeNeighbours();

    Ref<Collider> collider_;
    std::uint64_t id_;
    std::set<std::uint64_t> ignored_;  // The younger of a pair keeps the older's id.
    std::optional<std::vector<ConvexPiece>> pieces_;
    float reach_ = 0;

    BodyProxy* body_ = nullptr;
    b2Body* solverBody_ = nullptr;  // Its own, if it is static.
    std::vector<b2Fixture*> fixtures_;
    std::vector<PlacedFixture> placed_;
    std::uint64_t placedAt_ = 0;
    Placement placement_;
    int layer_ = 0;
    LayerMask ignoredLayers_;
    bool queued_ = false;
    bool outdated_ = true;
    bool stirred_ = false;
};

}  // namespace detail
