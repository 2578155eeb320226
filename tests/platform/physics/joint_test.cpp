/*
 * Runs small scenes of crates and soft bodies and compares positions, angles and sleep with values
 * worked out by hand. Each joint ties its crate to a partner body or, when none is given, to the
 * world. Settings change while the simulation runs, so the later expectations of a test build on
 * the state that its earlier steps left.
 */
#include "platform/physics/joints.h"
#include "platform/physics/soft_body.h"
#include "platform/scene/template.h"
#include "tests/platform/physics/physics_fixture.h"

namespace {

using JointTest = PhysicsFixture;

TEST_F(JointTest, ASpringToTheWorldFollowsLiveChangesAndWakesItsBody) {
    const auto spider = Crate({0, 6});
    const auto thread = spider->sceneObject()->Add<SpringJoint>();
    thread->SetConnectedAnchor({0, 10});
    thread->SetFrequency(5);
    thread->SetDampingRatio(1);
    RunFor(3);
    // No distance was set, so it comes from the pose at the start: 10 - 6 = 4.
    EXPECT_FLOAT_EQ(thread->distance(), 4);
    EXPECT_TRUE(spider->isSleeping());

    // The body sleeps by now and nothing here wakes it, so the setters must. It should then hang
    // at 10 - 1 = 9, whatever its mass.
    thread->SetDistance(1);
    spider->SetMass(50);
    RunFor(2);
    EXPECT_THAT(PositionOf(spider), IsNear(0, 9, 0.03));
    thread->SetEnabled(false);
    RunFor(1);
    EXPECT_LT(PositionOf(spider).y, 5);
}

TEST_F(JointTest, AMirroredDoorSwingsToItsLimitAndResumesThereAfterASuspension) {
    const auto door = Crate({0, 0});
    door->sceneObject()->SetLocalScale(-4, 1);
    const auto hinge = door->sceneObject()->Add<HingeJoint>();
    // The scale of -4 turns the local -0.5 into a world x of 2. The door hangs to the left of its
    // hinge, so its weight turns it towards positive angles.
    hinge->SetAnchor({-0.5f, 0});
    hinge->SetLimits({{0, 30}});
    RunFor(2);
    EXPECT_THAT(hinge->connectedAnchor(), IsNear(2, 0, 0.001));
    EXPECT_NEAR(door->sceneObject()->angle(), 30, 2.5);

    // The anchor must not be taken anew from the pose on enabling. The limits must keep their zero
    // too: counted from the 30 degrees reached, they would let the door swing on to 60.
    hinge->SetAutoConfigureConnectedAnchor(false);
    for (const bool suspended : {true, false}) {
        hinge->SetEnabled(!suspended);
        door->SetKinematic(suspended);
        RunFor(1);
    }
    EXPECT_THAT(hinge->worldAnchor(), IsNear(2, 0, 0.01));
    EXPECT_NEAR(door->sceneObject()->angle(), 30, 2.5);
}

TEST_F(JointTest, AFixedJointFollowsItsAnchorIsCopiedAndGoesSlackWithoutItsPartner) {
    const auto post = Crate({0, 0}, BodyType::Kinematic);
    const auto sign = Crate({3, 0});
    sign->sceneObject()->SetParent(post->sceneObject());
    const auto joint = sign->sceneObject()->Add<FixedJoint>(post);
    // Each pass closes a tenth of the gap, so 0.9^90, less than a ten-thousandth, is left.
    for (int frame = 0; frame < 90; ++frame) {
        joint->SetConnectedAnchor(Math::Lerp(joint->connectedAnchor(), Vec2(2, 1), 0.1f));
        RunFrames();
    }
    EXPECT_THAT(PositionOf(sign), IsNear(2, 1, 0.02));

    // Cloned while the post still has its body. The copied joint must hold to the copied post,
    // which puts its sign at 10 + 2 = 12 and 0 + 1 = 1.
    const auto copy = Clone(post->sceneObject());
    copy->SetPosition(10, 0);
    post->DestroyComponent();
    RunFor(1);
    EXPECT_LT(PositionOf(sign).y, -2);
    EXPECT_THAT(copy->child(0)->position2D(), IsNear(12, 1, 0.02));
}

TEST_F(JointTest, EachOtherKindHoldsItsBodyInItsOwnWay) {
    // The wheel gives 0.06 under the crate's weight, which the tolerance of 0.03 tells apart from
    // the kinds that stay at -1.
    const struct {
        std::function<void(SceneObject&)> join;
        Vec2 rest;
    } cases[] = {
        {[](SceneObject& it) { it.Add<DistanceJoint>()->SetDistance(3); }, {0, -3}},
        {[](SceneObject& it) { it.Add<FrictionJoint>(nullptr, 20.f); }, {0, -1}},
        {[](SceneObject& it) { it.Add<WheelJoint>(); }, {0, -1.06f}},
        {[](SceneObject& it) { it.Add<SliderJoint>(); }, {0, -1}},
        {[](SceneObject& it) { it.Add<RelativeJoint>()->SetConnectedAnchor({2, 2}); }, {2, 2}},
        {[](SceneObject& it) { it.Add<TargetJoint>()->SetTarget({-2, 2}); }, {-2, 2}},
    };
    for (const auto& [join, rest] : cases) {
        const auto crate = Crate({0, -1})->sceneObject();
        join(*crate);
        RunFor(3);
        EXPECT_THAT(crate->position2D(), IsNear(rest.x, rest.y, 0.03));
        // The next crate starts at the same spot and would run into this one.
        crate->DestroyNow();
    }
}

TEST_F(JointTest, ABodyHeldWhereItStandsBySpringsFallsAsleep) {
    // Each anchor meets its partner's at rest, as the ring points' springs to the centre do.
    Physics::SetGravity({});
    const auto held = Crate({0, 0});
    const auto pin = held->sceneObject()->Add<SpringJoint>();
    pin->SetConnectedAnchor({0, 0});
    pin->SetDistance(0);
    const auto other = Crate({3, 0});
    // The connected anchor is in the partner's space: (3, 0) from a crate at the origin is where
    // this one already stands.
    const auto tie = other->sceneObject()->Add<SpringJoint>(held);
    tie->SetAutoConfigureDistance(false);
    tie->SetDistance(0);
    tie->SetAutoConfigureConnectedAnchor(false);
    tie->SetConnectedAnchor({3, 0});
    RunFor(2);
    EXPECT_TRUE(held->isSleeping());
    EXPECT_TRUE(other->isSleeping());
    EXPECT_THAT(PositionOf(other), IsNear(3, 0, 0.02));
}

using SoftBodyTest = PhysicsFixture;

TEST_F(SoftBodyTest, FallsAsleepOnceStillWhetherItFloatsOrHasLanded) {
    Ground();
    std::vector<Ref<SoftBody>> jellies;
    // The scale also sets the place: one body floats at x = 0, the other falls at x = 10, clear of
    // it.
    for (const float gravityScale : {0.f, 1.f}) {
        const auto jelly = At({gravityScale * 10, 3})->Add<SoftBody>();
        jelly->gravityScale = gravityScale;
        jelly->drag = 2.5f;
        jellies.push_back(jelly);
    }
    RunFor(6);
    for (const auto& jelly : jellies) {
        ASSERT_TRUE(jelly->isReady());
        for (const auto& point : jelly->points()) EXPECT_TRUE(point->isSleeping());
    }
}

TEST_F(SoftBodyTest, DentsOnLandingRecoversAndTakesItsPointsAlong) {
    Ground();
    const auto object = At({0, 6});
    const auto jelly = object->Add<SoftBody>();
    int equipped = 0;
    jelly->equipPoint = [&](Ref<SceneObject> point) {
        // Counts the points that have their spring by the time the hook runs.
        equipped += point->Get<SpringJoint>() ? 1 : 0;
    };
    object->SetLocalScale(0);
    ASSERT_TRUE(RunUntil([&] { return jelly->isReady(); }));
    EXPECT_EQ(equipped, jelly->ringPoints);

    // The dent passes, so it is watched for rather than looked up at a fixed time.
    EXPECT_TRUE(RunUntil([&] { return jelly->DisplacementAt({0, -1}).y > 0.15f; }, 2));
    RunFor(4);
    EXPECT_THAT(object->position2D(), IsNear(0, 0.85, 0.15));

    Physics::SetGravity({});
    object->SetPosition(10, 10);
    RunFor(2);
    EXPECT_THAT(PositionOf(jelly->centralBody()), IsNear(10, 10, 0.2));
    EXPECT_THAT(jelly->DisplacementAt({0, -1}), IsNear(0, 0, 0.02));
    jelly->AddForce({100, 0});
    RunFor(1);
    EXPECT_THAT(jelly->centralBody()->velocity(), IsNear(2, 0, 0.1));

    // A copy of the list, since the soft body goes with its object.
    const auto points = jelly->points();
    object->Destroy();
    RunFrames();
    for (const auto& point : points) EXPECT_FALSE(point);
}

}  // namespace
