#pragma once

#include <array>

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>
#include <box2d/b2_settings.h>

#include "platform/core/math.h"

class b2Fixture;

namespace detail {

/// Round a fixture's shape, where its body stands now.
Rect BoundsOf(const b2Fixture& fixture);

/// A fixture as it stands at one moment, with what the contacts test on it worked out once.
class PlacedFixture {
public:
    explicit PlacedFixture(const b2Fixture& fixture);

    const b2Fixture& fixture() const { return *fixture_; }
    /// Its box in the broad phase.
    int proxyId() const { return proxyId_; }

    /// Whether their shapes overlap, as the solver's own test says. Two polygons that are clearly
    /// apart or clearly into each other are told sooner.
    bool Overlaps(const PlacedFixture& other) const;

private:
    /// How far the other's corners lie beyond the side of this polygon that holds them furthest
    /// away; negative if no side does. It stops early once that is beyond `enough`.
    float Separation(const PlacedFixture& other, float enough) const;

    const b2Fixture* fixture_;
    b2Transform pose_;
    int proxyId_;
    /// The solver's box of it, which takes in all of its last step, and the box of it now.
    b2AABB swept_, bounds_;
    /// Those of a polygon, in the world; none for another shape.
    int corners_ = 0;
    std::array<b2Vec2, b2_maxPolygonVertices> corner_, normal_;
};

}  // namespace detail
