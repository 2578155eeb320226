/*
 * Compares the overlap test of PlacedFixture with Box2D's own over thousands of random poses. Add
 * puts each shape on a body of its own in one world, and ExpectAgreementAcrossPoses moves two of
 * these bodies about and asks both sides. The world is never stepped, so fixtures move only
 * through SetTransform.
 */
#include "platform/physics/simulation/placed_fixture.h"

#include <random>

#include <box2d/box2d.h>
#include <gmock/gmock.h>

namespace {

/// The solver's own test, on the boxes first as the contacts use them.
bool SolverSaysOverlap(const b2Fixture& a, const b2Fixture& b) {
    b2AABB boundsA, boundsB;
    a.GetShape()->ComputeAABB(&boundsA, a.GetBody()->GetTransform(), 0);
    b.GetShape()->ComputeAABB(&boundsB, b.GetBody()->GetTransform(), 0);
    return b2TestOverlap(a.GetAABB(0), b.GetAABB(0)) && b2TestOverlap(boundsA, boundsB) &&
           b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, a.GetBody()->GetTransform(),
                         b.GetBody()->GetTransform());
}

class PlacedFixtureTest : public testing::Test {
public:
    b2Fixture& Add(const b2Shape& shape) {
        const b2BodyDef definition;
        b2FixtureDef fixture;
        fixture.shape = &shape;
        // CreateFixture clones the shape, so the caller's may be a local variable.
        return *world_.CreateBody(&definition)->CreateFixture(&fixture);
    }

    static b2PolygonShape Box(float width, float height) {
        b2PolygonShape box;
        box.SetAsBox(width / 2, height / 2);
        return box;
    }

    /// The two fixtures in many poses: a few clearly apart or into each other, and most within a
    /// hair of where they part, where only the solver's own numbers can decide.
    void ExpectAgreementAcrossPoses(b2Fixture& a, b2Fixture& b) {
        std::mt19937 random(7);
        std::uniform_real_distribution<float> angle(-b2_pi, b2_pi);
        std::uniform_real_distribution<float> unit(-1, 1);
        int overlaps = 0;
        constexpr int poses = 20'000;
        for (int i = 0; i < poses; ++i) {
            a.GetBody()->SetTransform({unit(random) * 50, unit(random) * 50}, angle(random));
            const float direction = angle(random);
            const b2Vec2 way(std::cos(direction), std::sin(direction));
            const float turn = angle(random);
            const auto placeAt = [&](float distance) {
                b.GetBody()->SetTransform(a.GetBody()->GetPosition() + distance * way, turn);
            };
            // Out from A's centre along the way, to where the solver says that they part.
            float inside = 0;
            // The search keeps the shapes overlapping at inside and apart at outside, so 8 must
            // exceed the reach of any pair: the sliver and the triangle reach 2.3 + 1.5 = 3.8 at
            // most. Thirty halvings shrink the gap to 8 / 2^30, finer than a float can resolve at
            // such a distance.
            float outside = 8;
            for (int halving = 0; halving < 30; ++halving) {
                const float middle = (inside + outside) / 2;
                placeAt(middle);
                (SolverSaysOverlap(a, b) ? inside : outside) = middle;
            }
            // Every fifth pose lies anywhere from 0 to twice the parting distance, and the rest
            // within 0.002 of it on either side.
            placeAt(i % 5 == 0 ? outside * (1 + unit(random)) : outside + 2e-3f * unit(random));

            const bool expected = SolverSaysOverlap(a, b);
            ASSERT_EQ(detail::PlacedFixture(a).Overlaps(detail::PlacedFixture(b)), expected)
                << "in pose " << i;
            overlaps += expected;
        }
        // Agreement would prove little if nearly all poses gave one answer, so between 4,000 and
        // 16,000 of the 20,000 must overlap.
        EXPECT_GT(overlaps, poses / 5);
        EXPECT_LT(overlaps, poses * 4 / 5);
    }

private:
    b2World world_{{0, 0}};
};

TEST_F(PlacedFixtureTest, BoxesOverlapExactlyWhereTheSolverSaysSo) {
    const b2PolygonShape long_ = Box(2.4f, 0.6f);
    const b2PolygonShape square = Box(0.8f, 0.8f);
    ExpectAgreementAcrossPoses(Add(long_), Add(square));
}

TEST_F(PlacedFixtureTest, OtherPolygonsAndCirclesOverlapExactlyWhereTheSolverSaysSo) {
    b2PolygonShape triangle;
    const b2Vec2 corners[] = {{-1, -0.5f}, {1.5f, -0.2f}, {0.1f, 0.9f}};
    triangle.Set(corners, 3);
    b2PolygonShape sliver;
    // About 4.3 long and 0.01 thick, with corners very close together at one end.
    const b2Vec2 thin[] = {{-2, 0}, {2, 0}, {2, 0.01f}, {-2, 0.011f}, {-2.3f, 0.005f}};
    sliver.Set(thin, 5);
    b2CircleShape circle;
    circle.m_radius = 0.7f;

    ExpectAgreementAcrossPoses(Add(triangle), Add(sliver));
    ExpectAgreementAcrossPoses(Add(circle), Add(triangle));
}

}  // namespace
