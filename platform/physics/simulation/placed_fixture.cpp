#include "platform/physics/simulation/placed_fixture.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include <box2d/box2d.h>

#include "platform/physics/simulation/convert.h"

namespace detail {
namespace {

/// A margin far wider than the solver's rounding: within it of touching, the solver decides.
constexpr float clearly = 1e-3f;

int BroadPhaseIdOf(const b2Fixture& fixture) {
    // The solver keeps a fixture's box first in the record that names it in the broad phase.
    static_assert(std::is_standard_layout_v<b2FixtureProxy> && offsetof(b2FixtureProxy, aabb) == 0);
    return reinterpret_cast<const b2FixtureProxy*>(&fixture.GetAABB(0))->proxyId;
}

}  // namespace

Rect BoundsOf(const b2Fixture& fixture) {
    b2AABB bounds;
    fixture.GetShape()->ComputeAABB(&bounds, fixture.GetBody()->GetTransform(), 0);
    return {FromSolver(bounds.lowerBound), FromSolver(bounds.upperBound)};
}

PlacedFixture::PlacedFixture(const b2Fixture& fixture)
    : fixture_(&fixture),
      pose_(fixture.GetBody()->GetTransform()),
      proxyId_(BroadPhaseIdOf(fixture)),
      swept_(fixture.GetAABB(0)) {
    fixture.GetShape()->ComputeAABB(&bounds_, pose_, 0);
    if (fixture.GetType() != b2Shape::e_polygon) return;
    const auto& polygon = static_cast<const b2PolygonShape&>(*fixture.GetShape());
    corners_ = polygon.m_count;
    for (int i = 0; i < corners_; ++i) {
        corner_[i] = b2Mul(pose_, polygon.m_vertices[i]);
        normal_[i] = b2Mul(pose_.q, polygon.m_normals[i]);
    }
}

bool PlacedFixture::Overlaps(const PlacedFixture& other) const {
    if (!b2TestOverlap(swept_, other.swept_) || !b2TestOverlap(bounds_, other.bounds_))
        return false;

    if (corners_ > 0 && other.corners_ > 0) {
        // Two convex polygons are apart exactly where a side of one holds the other away, and the
        // solver takes each to reach out by its radius.
        const float apart =
            fixture_->GetShape()->m_radius + other.fixture_->GetShape()->m_radius + clearly;
        const float separation = Separation(other, apart);
        if (separation > apart) return false;
        const float back = other.Separation(*this, apart);
        if (back > apart) return false;
        if (std::max(separation, back) < -clearly) return true;
    }
    return b2TestOverlap(fixture_->GetShape(), 0, other.fixture_->GetShape(), 0, pose_,
                         other.pose_);
}

float PlacedFixture::Separation(const PlacedFixture& other, float enough) const {
    float most = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < corners_ && most <= enough; ++i) {
        float least = std::numeric_limits<float>::infinity();
        for (int j = 0; j < other.corners_; ++j) {
            least = std::min(least, b2Dot(normal_[i], other.corner_[j] - corner_[i]));
        }
        most = std::max(most, least);
    }
    return most;
}

}  // namespace detail
