/*
 * Checks what overlap queries, rays and lines report about colliders, mostly without running a
 * frame between a change and the query, so that queries must see moves, scales, layers and parents
 * at once. Some tests ask while a scene or an object is still being built, and one bounds the
 * processor time that this takes. The last ones feed in concave and degenerate shapes.
 */
#include <ctime>
#include <random>

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"
#include "tests/platform/physics/physics_fixture.h"

namespace {

using QueryTest = PhysicsFixture;
using testing::ElementsAre;

double ThreadMilliseconds() {
    // Counts this thread's processor time, so that waiting for other work on the machine does not
    // add to the result.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

TEST_F(QueryTest, ShapesFindWhatTheyOverlapOnTheirLayers) {
    const Ref<Collider> box = At({3, 3})->Add<BoxCollider>();
    const Ref<Collider> zone = At({0, 5})->Add<CircleCollider>(1.f);
    zone->SetTrigger(true);
    zone->sceneObject()->SetLayer(31);

    EXPECT_THAT(Physics::OverlapAll(QueryShape::Circle({}, 4.5f)), ElementsAre(box, zone));
    EXPECT_EQ(Physics::Overlap(QueryShape::Circle({}, 4.5f), LayerMask::Of(31)), zone);
    // Turned by 45 degrees, the strip runs through the box's centre at (3, 3) and passes 3.5 from
    // the zone's centre, beyond its radius of 1.
    EXPECT_THAT(Physics::OverlapAll(QueryShape::Box({}, {10, 0.2f}, 45)), ElementsAre(box));
    EXPECT_FALSE(Physics::Overlap(QueryShape::Box({}, {10, 0.2f}, -45)));
    // The capsule's top at 4.1 just enters the zone, which begins at 4. Its upper cap, centred at
    // (0, 1.5) with a radius of 2.6, misses the box's corner at (2.5, 2.5) by about 0.09, where a
    // rectangle of that size would cover it.
    EXPECT_THAT(Physics::OverlapAll(QueryShape::VerticalCapsule({}, {5.2f, 8.2f})),
                ElementsAre(zone));

    box->sceneObject()->SetPosition(-20, 0);
    box->sceneObject()->SetLocalScale(4);
    // The box now spans -22 to -18 across and -2 to 2 upwards, so the point is 0.1 inside its
    // corner.
    EXPECT_EQ(Physics::Overlap(QueryShape::Point({-21.9f, 1.9f})), box);
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Overlap(QueryShape::Point({-20, 0})));
    EXPECT_EQ(box->bounds(), Rect::FromCenter({-20, 0}, {4, 4}));
}

TEST_F(QueryTest, RaysGiveTheNearestHitAndItsNormal) {
    const auto ground = Ground();
    const auto slope = At({})->Add<EdgeCollider>(std::vector<Vec2>{{-1, 1}, {1, 3}});
    slope->sceneObject()->SetLayer(9);

    // The slope is at y = 2 where x = 0, so the distance is 5 - 2 = 3 in world units, although the
    // direction is 7 long.
    const RayHit hit = Physics::Raycast({0, 5}, {0, -7});
    EXPECT_EQ(hit.collider, slope);
    EXPECT_NEAR(hit.distance, 3, 0.01);
    EXPECT_THAT(hit.normal, IsNear(-0.707, 0.707, 0.001));
    EXPECT_EQ(Physics::Raycast({0, 5}, {0, -1}, 9, ~LayerMask::Of(9)).collider, ground);
    EXPECT_FALSE(Physics::Linecast({0, 5}, {0, 2.1f}));
    EXPECT_FALSE(Physics::Linecast({0, 5}, {0, 5}));
    // A line that starts inside a collider still hits it.
    EXPECT_EQ(Physics::Linecast({5, -1}, {5, 5}).collider, ground);
}

class Prober final : public Behaviour {
public:
    Ref<Collider> found;

private:
    void OnCreate() override { found = Physics::Overlap(QueryShape::Point({7, 0})); }
};

TEST_F(QueryTest, ACreationHookSeesCollidersThatComeAfterItButNoPrototypes) {
    const Template thing("Thing", [](Ref<SceneObject> root) {
        // The prober comes before the collider, and the prototype's collider would lie at the same
        // point. The hook must therefore see the finished object, and of the two colliders only
        // its own.
        root->Add<Prober>();
        root->AddChild("Shape", {7, 0})->Add<BoxCollider>();
        root->Add<Body>();
    });
    thing.Prototype();
    const auto made = thing.Instantiate();
    EXPECT_EQ(made->Get<Prober>()->found, made->GetInChildren<Collider>());
}

TEST_F(QueryTest, WhileASceneIsBuiltQueriesSeeItsCollidersAsTheyStandNow) {
    Ref<Collider> box;
    Ref<Body> crate;
    OpenScene([&] {
        box = At({3, 0})->Add<BoxCollider>();
        crate = At({-10, 0})->Add<Body>(BodyType::Kinematic);
        ASSERT_EQ(Physics::Overlap(QueryShape::Point({3, 0})), box);

        box->sceneObject()->SetPosition(8, 0);
        EXPECT_FALSE(Physics::Overlap(QueryShape::Point({3, 0})));
        EXPECT_EQ(Physics::Overlap(QueryShape::Point({8, 0})), box);

        box->sceneObject()->SetLayer(9);
        EXPECT_FALSE(Physics::Overlap(QueryShape::Point({8, 0}), ~LayerMask::Of(9)));
        EXPECT_EQ(Physics::Overlap(QueryShape::Point({8, 0}), LayerMask::Of(9)), box);

        // The box keeps its place in the world, 18 to the right of the crate at -10. Moving the
        // crate to -20 below thus takes it to -2.
        box->sceneObject()->SetParent(crate->sceneObject());
        EXPECT_EQ(Physics::Overlap(QueryShape::Point({8, 0})), box);
        box->sceneObject()->SetLocalScale(0);
        EXPECT_FALSE(Physics::Overlap(QueryShape::Point({8, 0})));
        box->sceneObject()->SetLocalScale(1);
    });
    EXPECT_EQ(box->body(), crate);
    crate->sceneObject()->SetPosition(-20, 0);
    EXPECT_EQ(Physics::Overlap(QueryShape::Point({-2, 0}), LayerMask::Of(9)), box);
}

TEST_F(QueryTest, QueriesWhileASceneIsBuiltCostLittleMoreThanTheCollidersThatTheyLookAt) {
    // A level's scenery asks as often. In a debug build, remaking every waiting collider at each
    // query took over ten seconds for this; looking at them takes a tenth of a second or so.
    constexpr int count = 300;
    double milliseconds = 0;
    OpenScene([&] {
        const double start = ThreadMilliseconds();
        // Remaking every waiting collider at each query would come to 300 * 301 / 2 in this loop
        // and 300 * 300 in the next, 135,150 in all.
        for (int i = 0; i < count; ++i) {
            At({2.f * i, 0})->Add<BoxCollider>();
            EXPECT_TRUE(Physics::Overlap(QueryShape::Point({2.f * i, 0})));
        }
        for (int i = 0; i < count; ++i) EXPECT_FALSE(Physics::Overlap(QueryShape::Point({1, 1})));
        milliseconds = ThreadMilliseconds() - start;
    });
    EXPECT_LT(milliseconds, 2000);
}

TEST_F(QueryTest, AConcavePolygonCoversExactlyItsInside) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> radius(1, 5);
    const auto collider = At({})->Add<PolygonCollider>();
    for (int round = 0; round < 20; ++round) {
        PolygonCollider::Path star;
        // The corners go round the origin in steps of 15 degrees, so a ray from there crosses the
        // rim once: 0.9 of a rim point is inside and 1.2 of it outside. Odd and even rounds turn
        // opposite ways, to cover both windings.
        for (int i = 0; i < 24; ++i) {
            star.push_back(
                Math::Rotated({radius(random), 0}, static_cast<float>(i) * (round % 2 ? 15 : -15)));
        }
        collider->SetPaths({star});
        for (std::size_t i = 0; i < star.size(); ++i) {
            const Vec2 rim = (star[i] + star[(i + 1) % star.size()]) / 2.f;
            EXPECT_TRUE(Physics::Overlap(QueryShape::Point(rim * 0.9f)));
            EXPECT_FALSE(Physics::Overlap(QueryShape::Point(rim * 1.2f)));
        }
    }
}

TEST_F(QueryTest, DegenerateShapesAtAnyScaleUpsetNothing) {
    Ground();
    const auto object = Crate({0, 1})->sceneObject();
    object->Add<BoxCollider>(Vec2(0, 1));
    object->Add<CircleCollider>(0.f);
    object->Add<EdgeCollider>(std::vector<Vec2>{{0, 0}, {0, 0}, {1, 0}});
    // In turn: no points, a single one, points on one line, an outline that crosses itself, and
    // one with repeated and nearly repeated corners.
    object->Add<PolygonCollider>(std::vector<PolygonCollider::Path>{
        {},
        {{0, 0}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {1, 1}, {1, 0}, {0, 1}},
        {{0, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 0.0001f}, {2, 1}, {0, 0}}});
    for (const float x : {1.f, 0.f, 1e-5f, -0.004f, 300.f}) {
        for (const float y : {1.f, 0.f, 1e-5f, -0.004f, 300.f}) {
            object->SetLocalScale(x, y);
            RunFrames(3);
        }
    }
    object->SetLocalScale(1);
    // Back at full scale, the crate's own box must be found again, wherever the crate has got to.
    EXPECT_TRUE(Physics::Overlap(QueryShape::Point(object->position2D())));
}

}  // namespace
