/*
 * Runs bodies through a simulated scene and checks where they end up, whether they sleep and wake,
 * and in places how much work the solver did. The fixture places things with Crate, At and Ground,
 * and time moves through RunFor, RunUntil, RunFrames or single physics steps, after which poses
 * and sleep states are read back. Fidget, Draggable and the like act from inside that running
 * time, so what they need must be set before it moves. The expected numbers rest on steps of 0.02
 * s: 50 of them at 90 degrees a second make a quarter turn.
 */
#include "platform/physics/body.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/core/random.h"
#include "platform/input/touches.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_listener.h"
#include "platform/physics/joints.h"
#include "platform/render/camera.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"
#include "tests/platform/physics/physics_fixture.h"

/// The solver's own count of its searches for a time of impact.
extern int b2_toiCalls;

namespace {

using BodyTest = PhysicsFixture;

// The ground's top lies at y = 0, so a crate one unit high rests with its centre at 0.5. Once the
// ground drops by 2 the crate must land at -1.5; if moving the ground did not wake what sleeps on
// it, the crate would stay hanging at 0.5.
TEST_F(BodyTest, FallsSleepsAndWakesWhenTheGroundGoes) {
    const auto ground = Ground();
    const auto crate = Crate({0, 3});
    RunFor(3);
    EXPECT_THAT(PositionOf(crate), IsNear(0, 0.5, 0.03));
    EXPECT_TRUE(crate->isSleeping());
    EXPECT_TRUE(crate->Get<Collider>()->IsTouching(ground));

    ground->sceneObject()->Translate({0, -2, 0});
    RunFor(2);
    EXPECT_THAT(PositionOf(crate), IsNear(0, -1.5, 0.03));
}

/// Does something to its body at every step while the body is awake.
class Fidget final : public Behaviour {
public:
    // Must be set before the first step at which the body is awake, since calling an empty
    // std::function throws. The int is the number of awake steps so far, from 0, so its parity
    // lets an action alternate.
    std::function<void(Body&, int)> act;

private:
    void OnPhysicsStep() override {
        const auto body = Get<Body>();
        // A sleeping body is left alone, so an action here can keep a body awake but can't be what
        // wakes it.
        if (!body->isSleeping()) act(*body, step_++);
    }

    int step_ = 0;
};

// Setting drag or the continuous flag must not count as a disturbance. If either setter restarted
// the wait for sleep, this crate would stay awake for ever, as both are called at each awake step.
TEST_F(BodyTest, ABodyWhoseSettingsChangeAtEveryStepSleepsAndAPushWakesIt) {
    Ground();
    const auto crate = Crate({0, 0.5f});
    crate->sceneObject()->Add<Fidget>()->act = [](Body& body, int step) {
        body.SetDrag(step % 2 ? 0.1f : 0.2f);
        body.SetContinuous(step % 2);
    };
    RunFor(3);
    EXPECT_TRUE(crate->isSleeping());

    crate->SetVelocity({2, 0});
    // Checked before any time runs: the push itself wakes the body, not the next step.
    EXPECT_FALSE(crate->isSleeping());
    RunFor(0.5);
    EXPECT_GT(PositionOf(crate).x, 0.1f);
}

// Both crates have the same speed of 0.3; what differs is whether they get anywhere. One goes
// 0.006 units to and fro at each step of 0.02 s, while the other covers about 1.2 units in 4 s. A
// sleep rule that looked at speed alone would treat them alike.
TEST_F(BodyTest, ABodyThatTremblesInPlaceSleepsAndOneThatCreepsDoesNot) {
    Ground();
    const auto trembling = Crate({0, 0.5f});
    trembling->sceneObject()->Add<Fidget>()->act = [](Body& body, int step) {
        body.SetVelocity({step % 2 ? 0.3f : -0.3f, 0});
    };
    const auto creeping = Crate({10, 0.5f});
    creeping->sceneObject()->Add<Fidget>()->act = [](Body& body, int) {
        body.SetVelocity({0.3f, 0});
    };
    RunFor(4);
    EXPECT_TRUE(trembling->isSleeping());
    EXPECT_THAT(PositionOf(trembling), IsNear(0, 0.5f, 0.05f));
    EXPECT_FALSE(creeping->isSleeping());
    EXPECT_GT(PositionOf(creeping).x, 10.5f);

    // A crate that lands on it wakes it, and both come to rest.
    Crate({0, 3});
    // Falling from 3 to the top of the resting crate at 1.5 takes about 0.55 s, so at 0.8 s the
    // blow has come but the pair has not yet settled.
    RunFor(0.8);
    EXPECT_FALSE(trembling->isSleeping());
    RunFor(4);
    EXPECT_TRUE(trembling->isSleeping());
}

// Slow motion set by the game must not be taken for rest. At 3 degrees a second the wheel turns 15
// degrees in 5 s, and at 0.03 units a second the lift rises 0.15; falling asleep on the way would
// leave either short.
TEST_F(BodyTest, WhatTheGameTurnsOrMovesSlowlyGoesOnAndIsNeverPutToSleep) {
    Physics::SetGravity({});
    const auto wheel = Crate({0, 0}, BodyType::Kinematic);
    wheel->SetAngularVelocity(3);
    const auto lift = Crate({10, 0}, BodyType::Kinematic);
    lift->SetVelocity({0, 0.03f});
    RunFor(5);
    EXPECT_NEAR(wheel->sceneObject()->localAngle(), 15, 0.5f);
    EXPECT_THAT(PositionOf(lift), IsNear(10, 0.15f, 0.01f));
}

TEST_F(BodyTest, WhatTheGameCarriesBesideASleepingHeapLeavesItAsleepTillItIsCarriedIntoIt) {
    Ground();
    std::vector<Ref<Body>> heap;
    // Three rows of four. The division is between integers and picks the row: i = 5 gives column 1
    // and row 1, at (1.1, 1.5).
    for (int i = 0; i < 12; ++i) heap.push_back(Crate({1.1f * (i % 4), 0.5f + (i / 4)}));
    const auto asleep = [&] {
        return std::ranges::all_of(heap,
                                   [](const Ref<Body>& crate) { return crate->isSleeping(); });
    };
    ASSERT_TRUE(RunUntil(asleep, 6));

    // A circle that nothing can touch, kept only to be picked by a finger, which the game sways at
    // every step on a body that sleeps, as a caged creature's.
    constexpr int untouchable = 7;
    Physics::IgnoreLayerCollision(LayerMask::Of(untouchable), LayerMask::All());
    const auto cage = Crate({8, 3}, BodyType::Kinematic);
    const auto circle = cage->sceneObject()->AddChild("Circle");
    circle->SetLayer(untouchable);
    circle->Add<CircleCollider>(0.3f);
    ASSERT_TRUE(RunUntil([&] { return cage->isSleeping(); }, 3));
    // The count is cumulative, so the checks below compare against this value. It tells whether
    // the solver ran at all, which sleep states alone would not show.
    const std::uint64_t solved = Physics::solvedSteps();
    for (int step = 0; step < 30; ++step) {
        // The scale swings between 1 and 1.1, so the collider does change at each frame. A change
        // to a shape that can touch nothing must neither wake its body nor make the world be
        // solved.
        circle->SetLocalScale(1 + 0.1f * static_cast<float>(step % 2));
        RunFrames();
        ASSERT_TRUE(cage->isSleeping()) << "woken at step " << step;
    }
    EXPECT_TRUE(asleep());
    EXPECT_LE(Physics::solvedSteps(), solved + 1);

    // A crate floating, put by the game a little further on at every step, touching nothing.
    const auto carried = Crate({-4, 2});
    carried->SetGravityScale(0);
    // Read by reference inside the action, so the loop below steers the crate by writing here
    // before each frame.
    Vec2 at{-4, 2};
    carried->sceneObject()->Add<Fidget>()->act = [&](Body& body, int) {
        body.sceneObject()->SetPosition(at);
    };
    for (int step = 0; step < 60; ++step) {
        // A circle of radius 1 round (-4, 2). The crate's right edge reaches at most x = -2.5,
        // well clear of the heap's left edge at -0.5.
        at = {-4 + std::sin(0.2f * step), 2 + std::cos(0.2f * step)};
        RunFrames();
    }
    EXPECT_TRUE(asleep());
    // Moving a body by its position over 60 frames may cost three solved steps at most, counted
    // from before the cage was swayed.
    EXPECT_LE(Physics::solvedSteps(), solved + 3);

    // Into the heap: the crates it meets wake, and make way.
    const Vec2 before = PositionOf(heap[0]);
    at = PositionOf(heap[0]) + Vec2(0.3f, 0);
    // The target now stays fixed, 0.3 to the right of the lowest crate's centre, so the two
    // overlap deeply and the action puts the carried crate back at each step. Half a second holds
    // about 25 steps, and most of them must now be solved.
    RunFor(0.5);
    EXPECT_FALSE(asleep());
    EXPECT_GT(Physics::solvedSteps(), solved + 20);
    EXPECT_GT(glm::distance(PositionOf(heap[0]), before), 0.1f);
}

TEST_F(BodyTest, AStackThatRidesAlongAwakeAsksForNoTimesOfImpact) {
    // At the bottom of a heap, each of those stopped the step and looked at every contact anew.
    const auto platform = At({0, -0.5f}, "Platform");
    platform->Add<BoxCollider>(Vec2(40, 1));
    const auto ride = platform->Add<Body>(BodyType::Kinematic);
    ride->SetVelocity({0.3f, 0});
    std::vector<Ref<Body>> stack;
    for (int i = 0; i < 4; ++i) stack.push_back(Crate({0, 0.5f + static_cast<float>(i)}));
    // A second for the stack to settle and take up the platform's speed, so that the searches
    // counted afterwards belong to steady riding.
    RunFor(1);

    // The counter runs on for the whole process, so only the difference between two readings means
    // something.
    const int searches = b2_toiCalls;
    RunFor(1);
    EXPECT_EQ(b2_toiCalls - searches, 0);
    EXPECT_FALSE(stack.back()->isSleeping());
    // Two seconds at 0.3 units a second carry the stack to x = 0.6. The fourth crate stays at its
    // height of 3.5, so the stack has neither sunk nor toppled.
    EXPECT_THAT(PositionOf(stack.back()), IsNear(0.6f, 3.5f, 0.1f));
}

/// Counts the collisions of its object that end.
class Partings final : public Behaviour, public IContactListener {
public:
    int count = 0;

private:
    void OnCollisionExit(const Collision&) override { ++count; }
};

/// A heap of crates, with one at its foot that the game shakes for ever: as one group, the heap
/// would never rest.
class HeapTest : public PhysicsFixture {
protected:
    static constexpr int columns = 8, rows = 5;

    // Builds 40 crates in 8 columns, with small gaps of 0.02 between the columns: i = 13 lands in
    // column 5, row 1, at (5.1, 1.5). The shaken crate stands against the left of the lowest row
    // and is not in the heap list, so Asleep does not count it.
    void SetUp() override {
        PhysicsFixture::SetUp();
        ground = Ground();
        for (int i = 0; i < columns * rows; ++i) {
            heap.push_back(Crate(
                {1.02f * static_cast<float>(i % columns), 0.5f + static_cast<float>(i / columns)}));
        }
        shaken = Crate({-1, 0.5f});
        shaken->sceneObject()->Add<Fidget>()->act = [](Body& body, int step) {
            // Twice the swing of the trembling crate in the test above, which does fall asleep.
            // This one is expected to stay awake.
            body.SetVelocity({step % 2 ? 0.6f : -0.6f, 0});
        };
        // The tests start from a heap of which at least three quarters sleeps. A fatal failure in
        // SetUp keeps the test's body from running, so no test goes on with a heap that has not
        // settled.
        ASSERT_TRUE(RunUntil([&] { return Asleep() >= 30; }, 5)) << Asleep() << " asleep";
    }

    // Rows count up from the ground, so Piece(3, 4) is heap[35], in the top row.
    Ref<Body>& Piece(int column, int row) { return heap[row * columns + column]; }
    int Asleep() const {
        // A crate that a test has destroyed leaves an empty Ref in the list, which is skipped.
        return static_cast<int>(std::ranges::count_if(
            heap, [](const Ref<Body>& crate) { return crate && crate->isSleeping(); }));
    }

    Ref<BoxCollider> ground;
    std::vector<Ref<Body>> heap;
    Ref<Body> shaken;
};

TEST_F(HeapTest, SleepsInPartsWhileSomethingMovesAtItsFootAndTellsOfNoPartingMeanwhile) {
    // The corner farthest from the shaken crate. Parts of the heap may be held still while others
    // are solved, and nothing of that may show in its contacts, its place or its mass.
    const auto top = Piece(columns - 1, rows - 1);
    const auto partings = top->sceneObject()->Add<Partings>();
    const Vec2 before = PositionOf(top);
    RunFor(3);
    EXPECT_FALSE(shaken->isSleeping());
    EXPECT_GE(Asleep(), 30);
    EXPECT_THAT(PositionOf(top), IsNear(before.x, before.y, 0.01f));
    EXPECT_EQ(partings->count, 0);
    EXPECT_TRUE(top->Get<Collider>()->IsTouching(Piece(columns - 1, rows - 2)->Get<Collider>()));
    EXPECT_FLOAT_EQ(top->mass(), 1);
}

TEST_F(HeapTest, WhatRestedOnACrateThatTheGameTakesAwayFalls) {
    // Three ways for a support to vanish: destroyed, moved off and switched off. Every other
    // column is used, so each gap has standing neighbours.
    const std::pair<int, std::function<void(SceneObject&)>> ways[] = {
        {2, [](SceneObject& crate) { crate.DestroyNow(); }},
        {4, [](SceneObject& crate) { crate.SetPosition(Vec2(20, 5)); }},
        {6, [](SceneObject& crate) { crate.SetActive(false); }},
    };
    for (const auto& [column, takeAway] : ways) {
        // Both the support and the crate on it must sleep beforehand, or the fall would prove
        // nothing about waking.
        ASSERT_TRUE(Piece(column, 0)->isSleeping() && Piece(column, 1)->isSleeping());
        takeAway(*Piece(column, 0)->sceneObject());
    }
    // The second row was at 1.5 and would lie at 0.5 on the ground. The limit of 1.2 also lets
    // through a crate that got stuck at a slant.
    RunFor(1.5);
    // Each has fallen to the ground into the gap, or leans in it.
    for (const auto& [column, takeAway] : ways) EXPECT_LT(PositionOf(Piece(column, 1)).y, 1.2f);

    // And all of it, without the ground.
    std::vector<float> heights;
    // The destroyed crate gets a 0 so that indices still match those of the heap.
    for (const auto& crate : heap) heights.push_back(crate ? PositionOf(crate).y : 0);
    ground->sceneObject()->SetActive(false);
    // Free fall covers about 4.9 units in a second, so a drop of more than 3 can't be a mere
    // slump. Destroyed and inactive crates are left out.
    RunFor(1);
    for (std::size_t i = 0; i < heap.size(); ++i) {
        if (heap[i] && heap[i]->isActiveAndEnabled())
            EXPECT_LT(PositionOf(heap[i]).y, heights[i] - 3);
    }
}

TEST_F(HeapTest, WhatComesAtItFastOrIsDrivenIntoItPushesIt) {
    // Dropped from high above, it knocks the top crates aside.
    const auto dropped = Crate({3.3f, 20});
    dropped->SetVelocity({0, -30});
    const auto hit = Piece(3, rows - 1);
    const Vec2 before = PositionOf(hit);
    // From 20 at a speed of 30, gravity added, the crate needs about 0.45 s to cover the 14.5
    // units down to the heap's top at 5.
    RunFor(0.5);
    EXPECT_GT(glm::distance(PositionOf(hit), before), 0.05f);

    // Something kinematic that the game drives through it, which the solver would let pass
    // through what it holds still.
    const auto plough = Crate({-3, 2.5f}, BodyType::Kinematic);
    // Made 0.8 high so that it spans 2.1 to 2.9 and fits inside the third row, without scraping
    // the rows above and below.
    plough->sceneObject()->Get<BoxCollider>()->SetSize({1, 0.8f});
    plough->SetVelocity({4, 0});
    const auto inTheWay = Piece(1, 2);
    const float wasAt = PositionOf(inTheWay).x;
    // The plough's front goes from -2.5 to 1.5. The crate in its way has its left edge at about
    // 0.52, so it must be shoved by nearly one unit.
    RunFor(1);
    EXPECT_GT(PositionOf(inTheWay).x, wasAt + 0.5f);
}

TEST_F(HeapTest, AForceASpeedOrAShapeThatTheGameGivesASleepingCrateWakesIt) {
    // Each sends a crate of mass 1 upwards: the impulse and the speed at 8 units a second, the
    // force at about 16, since it acts for one step: 800 × 0.02.
    const std::function<void(Body&)> ways[] = {
        [](Body& body) { body.AddImpulse({0, 8}); },
        [](Body& body) { body.SetVelocity({0, 8}); },
        [](Body& body) { body.AddForce({0, 800}); },
    };
    int column = 1;
    for (const auto& give : ways) {
        const auto crate = Piece(column, rows - 1);
        // Columns 1, 4 and 7, so that each crate is still asleep and untouched by the throws
        // before it.
        column += 3;
        ASSERT_TRUE(crate->isSleeping());
        const float was = PositionOf(crate).y;
        give(*crate);
        RunFor(0.2);
        EXPECT_GT(PositionOf(crate).y, was + 0.2f);
    }

    // A shape that it is given may touch what it did not.
    const auto grown = Piece(6, 0);
    ASSERT_TRUE(grown->isSleeping());
    // The handle spans 0.4 to 0.8 above the crate's centre and so reaches into the crate resting
    // on top, whose lower side is at 0.5.
    grown->sceneObject()->AddChild("Handle", {0, 0.6f})->Add<BoxCollider>(Vec2(0.2f, 0.4f));
    RunFrames();
    EXPECT_FALSE(grown->isSleeping());
}

// The crates pile up on the left arm of a hinged plank while a light one lies on the right end. If
// the sleeping ones were treated as fixed, they would pin the plank instead of weighing on it.
TEST_F(BodyTest, AHeapThatPartlySleepsOnASeesawLetsItTip) {
    Ground();
    const auto plank = Crate({0, 1});
    plank->sceneObject()->SetLocalScale(12, 0.3f);
    plank->sceneObject()->Add<HingeJoint>();
    std::vector<Ref<Body>> heap;
    for (int i = 0; i < 15; ++i) {
        heap.push_back(Crate({-5 + 1.02f * static_cast<float>(i % 5), 1.7f + (i / 5)}));
    }
    const auto shaken = Crate({-3, 4.8f});
    shaken->sceneObject()->Add<Fidget>()->act = [](Body& body, int step) {
        // The vertical speed is passed through so that gravity still lets the crate fall on to the
        // heap and ride on it.
        body.SetVelocity({step % 2 ? 0.6f : -0.6f, body.velocity().y});
    };
    const auto weight = Crate({5, 3});
    // Too light to lift the heap at first. With the 40 set later it outweighs it: 40 × 5 = 200
    // against about 47 for sixteen crates of mass 1 on the left.
    weight->SetMass(0.1f);
    const auto asleep = [&] {
        return std::ranges::count_if(heap,
                                     [](const Ref<Body>& crate) { return crate->isSleeping(); });
    };
    ASSERT_TRUE(RunUntil([&] { return asleep() >= 10; }, 6)) << asleep() << " asleep";
    const float tipped = plank->sceneObject()->angle();

    // What lies on the plank does not hold it down when what lies on its other end grows heavy.
    weight->SetMass(40);
    RunFor(2);
    // DeltaAngle takes the shorter way round, so an angle that wraps past a full turn does not
    // pass for a big tilt.
    EXPECT_GT(glm::abs(Math::DeltaAngle(tipped, plank->sceneObject()->angle())), 10);
}

TEST_F(BodyTest, WhatFallsSpinsOrIsThrownFastStopsAtAThinPlateEvenFromTouchingIt) {
    // The plate's upper side is at 0.025, so the resting crate and the bar are placed to touch it
    // exactly. That is the hard case: what already touches must be stopped as surely as what
    // arrives from afar.
    const auto plate = At({0, 0}, "Plate")->Add<BoxCollider>(Vec2(40, 0.05f));
    const auto dropped = Crate({-10, 10});
    const auto resting = Crate({0, 0.525f});
    const auto bar = At({10, 0.075f}, "Bar");
    bar->Add<BoxCollider>(Vec2(6, 0.1f));
    const auto spun = bar->Add<Body>();
    RunFor(1);
    ASSERT_TRUE(resting->Get<Collider>()->IsTouching(plate));

    // Each moves several times the plate's thickness in a step.
    dropped->SetVelocity({0, -200});
    // A speed of 200 is 4 units in a step, 80 times the plate's thickness, and 3000 degrees a
    // second turns the bar by 60 degrees in one.
    resting->SetVelocity({0, -200});
    spun->SetAngularVelocity(3000);
    RunFor(0.5);
    for (const auto& body : {dropped, resting, spun}) EXPECT_GT(PositionOf(body).y, 0);
}

TEST_F(BodyTest, MassIsWhatWasSetWhateverTheShape) {
    Physics::SetGravity({});
    const auto crate = Crate({});
    crate->SetMass(4);
    crate->AddImpulse({8, 0});
    // A shape 25 times as large and off centre: were mass worked out from the area, the speeds
    // below would come out otherwise.
    crate->Get<BoxCollider>()->SetSize({5, 5});
    crate->Get<BoxCollider>()->SetOffset({3, 0});
    crate->AddForce({0, 200});
    // The impulse gives 8 / 4 = 2 along x, and the force 200 × 0.02 / 4 = 1 along y. The second
    // step shows that a force lasts for one step; otherwise y would be 2.
    Physics::Step();
    Physics::Step();
    EXPECT_THAT(crate->velocity(), IsNear(2, 1, 1e-4));

    // Even with a mass of 0 the body must answer a torque with a finite turn, and a speed that is
    // not a number is refused with an exception.
    crate->SetMass(0);
    crate->AddTorqueImpulse(1);
    RunFor(1);
    EXPECT_GT(crate->angularVelocity(), 0);
    EXPECT_THROW(crate->SetVelocity({NAN, 0}), ArgumentError);
}

TEST_F(BodyTest, HoldsStillWhileKinematicInactiveOrScaledToZero) {
    Ground();
    // Each action takes true to hold the crate and false to let it go. The last one releases to a
    // scale of -1, so a mirrored crate must land as a plain one does.
    const std::function<void(Body&, bool)> ways[] = {
        [](Body& body, bool hold) { body.SetKinematic(hold); },
        [](Body& body, bool hold) { body.SetEnabled(!hold); },
        [](Body& body, bool hold) { body.sceneObject()->SetActive(!hold); },
        [](Body& body, bool hold) { body.sceneObject()->SetLocalScale(hold ? 0.f : -1.f); },
    };
    for (const auto& hold : ways) {
        const auto crate = Crate({0, 3});
        // One step makes the crate part of the simulation before it is held; Stop then clears the
        // speed that the step gave it, so that it starts its second fall from rest.
        Physics::Step();
        crate->Stop();
        hold(*crate, true);
        RunFor(1);
        EXPECT_THAT(PositionOf(crate), IsNear(0, 3, 0.01));
        hold(*crate, false);
        RunFor(2);
        EXPECT_THAT(PositionOf(crate), IsNear(0, 0.5, 0.03));
        crate->sceneObject()->Destroy();
        RunFrames();
    }
}

TEST_F(BodyTest, ChildCollidersFollowTheNearestBodyThroughChanges) {
    Ground();
    const auto stool = At({0, 5})->Add<Body>();
    // The stool has no collider of its own and stands on this child, whose lower side is 2.5 below
    // it. The half-size clone must therefore stand at 1.25.
    const auto leg = stool->sceneObject()->AddChild("Leg", {0, -2})->Add<BoxCollider>(Vec2(4, 1));
    RunFor(2);
    EXPECT_THAT(PositionOf(stool), IsNear(0, 2.5, 0.03));

    const auto copy = Clone(stool->sceneObject());
    copy->SetPosition(10, 5);
    copy->SetLocalScale(-0.5f, 0.5f);
    // Without a parent the leg has no body and stays behind as a static collider, while the stool,
    // left with no shape, falls through the ground.
    leg->sceneObject()->SetParent({});
    RunFor(2);
    EXPECT_FALSE(leg->body());
    EXPECT_LT(PositionOf(stool).y, -5);
    EXPECT_THAT(copy->position2D(), IsNear(10, 1.25, 0.03));
}

TEST_F(BodyTest, KinematicChildrenRideAlongAndDynamicOnesDoNot) {
    Physics::SetGravity({});
    const auto cart = At({})->Add<Body>();
    const auto rider =
        cart->sceneObject()->AddChild("Rider", {0, 2})->Add<Body>(BodyType::Kinematic);
    const auto hat = rider->sceneObject()->Add<CircleCollider>();
    const auto loose = cart->sceneObject()->AddChild("Loose", {0, -2})->Add<Body>();
    cart->SetVelocity({5, 0});
    cart->SetAngularDrag(0);
    cart->SetAngularVelocity(45);
    // The cart goes about 10 to the right and turns by about 90 degrees, which takes the rider's
    // offset from (0, 2) to (-2, 0), hence (8, 0). Its local position must stay exactly the same,
    // and the query must find its collider at the new place.
    RunFor(2.01);

    EXPECT_THAT(PositionOf(rider), IsNear(8, 0, 0.15));
    EXPECT_EQ(rider->sceneObject()->localPosition(), Vec3(0, 2, 0));
    EXPECT_EQ(Physics::Overlap(QueryShape::Point({8, 0})), hat);
    EXPECT_THAT(PositionOf(loose), IsNear(0, -2, 0.001));
}

TEST_F(BodyTest, TurnsTheWayItIsSpunUnderAMirroredParent) {
    const auto mirror = At({});
    mirror->SetLocalScale(-1, 1);
    const auto arm = mirror->AddChild("Arm")->Add<Body>(BodyType::Kinematic);
    const auto hand = arm->sceneObject()->AddChild("Hand", {3, 0})->Add<CircleCollider>();
    arm->SetAngularVelocity(90);
    for (int i = 0; i < 50; ++i) Physics::Step();
    // The mirror puts the hand at (-3, 0) to begin with, and a quarter turn counterclockwise in
    // the world leads to (0, -3). Turning in the parent's mirrored space would end at (0, 3).
    EXPECT_THAT(PositionOf(hand), IsNear(0, -3, 0.01));
    EXPECT_EQ(Physics::Overlap(QueryShape::Point({0, -3})), hand);
}

class LateWatcher final : public Behaviour {
public:
    std::vector<float> xs;

private:
    // Does what could let a drawn pose leak into the simulation: it changes the transform and runs
    // a query between steps, then notes the x that a frame shows.
    void OnLateUpdate() override {
        sceneObject()->SetLocalScale(1 + 0.01f * static_cast<float>(xs.size()));
        Physics::Overlap(QueryShape::Point({}));
        xs.push_back(sceneObject()->position().x);
    }
};

TEST_F(BodyTest, IsDrawnAtAnEvenPaceWithoutThatReachingTheSimulation) {
    Physics::SetGravity({});
    const auto watched = Crate({0, 0});
    // The yardstick: same speed, but no watcher touching it.
    const auto plain = Crate({0, 10});
    const auto watcher = watched->sceneObject()->Add<LateWatcher>();
    watched->SetVelocity({6, 0});
    plain->SetVelocity({6, 0});
    RunFrames(60);

    // A step moves the body by 0.12 but a frame should show 0.1, so the raw position would jump
    // unevenly. The first few frames are skipped to let the smoothing get going.
    for (std::size_t i = 4; i < watcher->xs.size(); ++i) {
        EXPECT_NEAR(watcher->xs[i] - watcher->xs[i - 1], 0.1, 0.001) << "frame " << i;
    }
    // Exact equality on purpose: the smallest trace of smoothing in the simulated position would
    // show.
    EXPECT_EQ(PositionOf(watched).x, PositionOf(plain).x);
}

class Draggable final : public Behaviour, public ITouchListener {
    void OnTouchDown(const Touch& touch) override {
        // Speed grows with distance: half a unit from the finger gives 5 units a second, and at
        // the finger it is zero, so a crate slows down as it arrives.
        Get<Body>()->SetVelocity((touch.worldPosition() - sceneObject()->position2D()) * 10.f);
    }
};

void AddCamera() {
    const auto object = SceneObject::Create("Camera");
    object->tag = Camera::mainTag;
    object->SetPosition({0, 0, -10});
    object->Add<Camera>()->orthographicSize = 10;
}

TEST_F(BodyTest, TwoFingersDragTwoThingsOutOfOneZone) {
    AddCamera();
    Physics::SetGravity({});
    // The trigger covers both crates where they start, so each finger must pick the crate rather
    // than the zone around it. The targets, about 10.3 from the centre, lie outside its radius of
    // 8.
    At({}, "Zone")->Add<CircleCollider>(8.f)->SetTrigger(true);
    const Ref<Body> crates[] = {Crate({-3, 0}), Crate({3, 0})};
    for (const int finger : {0, 1}) {
        crates[finger]->sceneObject()->Add<Draggable>();
        FingerDown(crates[finger], finger);
    }
    RunFrames(2);
    FingerMove(Target::AtWorldPoint({-9, 5}), 0);
    FingerMove(Target::AtWorldPoint({9, -5}), 1);
    RunFor(1.5);
    EXPECT_THAT(PositionOf(crates[0]), IsNear(-9, 5, 0.05));
    EXPECT_THAT(PositionOf(crates[1]), IsNear(9, -5, 0.05));
}

TEST_F(BodyTest, TheSameSeedAndTouchesGiveTheSamePosesAfterAMinute) {
    const auto play = [&](int seed, Vec2 throwTo) {
        // The seed has to be in place before StartApp, which begins each run anew; the crates'
        // places are drawn after that.
        commandLine.runtime.seed = seed;
        StartApp();
        AddCamera();
        // A bowl with thick walls: the inner side runs from (12, 30) down to (0, -7) and up again,
        // which keeps thrown crates in play.
        At({})->Add<PolygonCollider>(PolygonCollider::Path{{-15, 30},
                                                           {-15, -9},
                                                           {15, -9},
                                                           {15, 30},
                                                           {12, 30},
                                                           {8, -5},
                                                           {0, -7},
                                                           {-8, -5},
                                                           {-12, 30}});
        std::vector<Ref<Body>> crates;
        for (int i = 0; i < 30; ++i) {
            // The braces fix the order in which the two random numbers are drawn, so a seed always
            // gives the same places.
            crates.push_back(Crate({Random::Range(-7.f, 7.f), Random::Range(-3.f, 9.f)}));
            crates.back()->Get<Collider>()->SetBounciness(0.4f);
            crates.back()->sceneObject()->Add<Draggable>();
        }
        // Twenty rounds of 3 s and two frames make just over a minute. Each round grabs another
        // crate where it lies at that moment, so a small drift early on would grow into other
        // touches and other poses.
        for (std::size_t round = 0; round < 20; ++round) {
            RunFor(2.5);
            FingerDown(Target::AtWorldPoint(glm::clamp(PositionOf(crates[round]), -9.f, 9.f)));
            RunFrames(2);
            FingerMove(Target::AtWorldPoint(throwTo));
            RunFor(0.5);
            FingerUp();
        }
        std::vector<Mat4> poses;
        for (const auto& crate : crates) poses.push_back(crate->sceneObject()->localToWorld());
        return poses;
    };
    const auto first = play(7, {1, 6});
    // Compared bit for bit in effect, with no tolerance. The two runs that must differ show that
    // throws and seed do matter, without which equal poses would prove little.
    EXPECT_TRUE(play(7, {1, 6}) == first);
    EXPECT_FALSE(play(7, {2, 6}) == first);
    EXPECT_FALSE(play(8, {1, 6}) == first);
}

}  // namespace
