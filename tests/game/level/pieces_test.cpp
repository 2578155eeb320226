/*
 * Puts single level pieces, such as water, wormholes, the goal ship, wind, letter spawners and
 * letter paths, to work inside real levels and checks what they do to a Verozero or to letters.
 * The tests start a level through PlayWithDora, then place things by hand, let frames pass and
 * compare positions or flags. Pieces mostly react while frames run, so most checks follow a RunFor
 * or RunUntil, and the durations given there are part of what is tested.
 */
#include "game/foundation/event_helper.h"
#include "game/foundation/suspension/suspension_manager.h"
#include "game/level/effects/zade_wing_anim.h"
#include "game/level/environment/force_zones.h"
#include "game/level/environment/wormhole.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/space/space_machines.h"
#include "game/level/space/spaceship.h"
#include "game/level/spawners/area_letter_spawner.h"
#include "game/level/spawners/letter_path.h"
#include "game/level/spawners/letter_shower.h"
#include "game/level/watchdogs/waiting_bodies.h"
#include "game/level/words/word.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/resources.h"
#include "tests/game/level/level_test.h"
#include "tests/harness/robot/robot.h"

namespace {

class PiecesTest : public LevelTest {
protected:
    // Starts the level with the one word "hop" as its mission and returns the Verozero found under
    // "o", the vowel of that word. Tests that only need a running level ignore the result.
    Ref<Verozero> PlayWithDora(const char* level) {
        StartLevel(*this, level, MissionWith({"hop"}));
        return Who("o");
    }

    // The margin of 1.5 units lets a thing count as returned even when it has already begun to
    // settle beside the exact point.
    static bool IsAtStart(Vec2 point) {
        return glm::distance(point, At(StartLocation::instance)) < 1.5f;
    }

    // Looked up anew at each call from the children of the current goal, so a level must have been
    // started first.
    static Ref<SpaceshipVisuals> GoalDoors() {
        return Goal::instance->sceneObject()->GetInChildren<SpaceshipVisuals>();
    }
};

TEST_F(PiecesTest, ANonSwimmerUnderWaterCannotBePickedAndIsRescuedWhileLettersFloat) {
    const auto dora = PlayWithDora("Frozen Lake");
    const auto word = WordReading("hop");
    word->sceneObject()->SetPosition(Vec2(47, -24));
    Carry(dora, {38, -24});

    // The two frames let the press take effect before the flag is read; read at once, a false
    // would prove nothing.
    FingerDown(Target::AtWorldPoint(At(dora)));
    RunFrames(2);
    EXPECT_FALSE(dora->dragablePawn->IsBeingDragged());
    FingerUp();

    EXPECT_TRUE(RunUntil([&] { return IsAtStart(At(dora)); }, 1.1));
    // The word was put at y -24, so a height within 2 of -18.5 means that it has risen by at least
    // 3.5 units.
    RunFor(4);
    EXPECT_NEAR(At(word).y, -18.5, 2);
}

TEST_F(PiecesTest, WhatLeavesTheLevelOrGetsIntoTheGroundReturnsToTheStart) {
    const auto dora = PlayWithDora(levelName);
    const auto word = WordReading("hop");
    // Out here the word is sent back within 0.1 seconds, whereas the ground below has to hold a
    // thing for a while first.
    word->sceneObject()->SetPosition(Vec2(50, 12));
    EXPECT_TRUE(RunUntil([&] { return IsAtStart(At(word)); }, 0.1));

    // Held there, as the solver would otherwise squeeze them out.
    const auto returnsFromTheGround = [&](const Ref<Component>& thing,
                                          const std::function<bool()>& hasGone) {
        // Puts the thing back into the ground at each look until it has gone, and returns the
        // seconds that took, or -1 after three seconds in vain, which lies outside both ranges
        // expected below. The question whether it has gone must come first, as the placement would
        // otherwise drag a returned thing down again.
        const double start = Time::time();
        const auto isRescued = [&] {
            if (hasGone()) return true;
            thing->sceneObject()->SetPosition(Vec2(20, -28));
            return false;
        };
        return RunUntil(isRescued, 3) ? Time::time() - start : -1;
    };
    // The word still lies at the start from the check above. Without this placement the first look
    // would count it as returned at once.
    word->sceneObject()->SetPosition(Vec2(20, -28));
    EXPECT_NEAR(returnsFromTheGround(word, [&] { return IsAtStart(At(word)); }), 1, 1.1);
    // Her return has two stages: she vanishes after about two seconds in the ground, and then
    // shows up at the start within one more. So having gone means being invisible here, not being
    // at the start.
    EXPECT_NEAR(returnsFromTheGround(dora, [&] { return !dora->IsVisible(); }), 2, 0.1);
    EXPECT_TRUE(RunUntil([&] { return dora->IsVisible() && IsAtStart(At(dora)); }, 1));
}

TEST_F(PiecesTest, AWormholeDeliversOnceItsExitIsInViewAndTakesNobodyBackFromWithinItsRing) {
    const auto dora = PlayWithDora("First Orbit");
    const auto entrance = SceneObject::FindAny<Wormhole>();
    const Vec2 exit = At(entrance->connectedWormhole);
    Carry(dora, At(entrance) + Vec2(-3, 1));

    // Being frozen is the sign that the wormhole has taken her. It must still hold when she comes
    // into view, and must end within 0.3 seconds of that.
    ASSERT_TRUE(
        Lead(dora, [&] { return At(entrance); }, [&] { return dora->dragablePawn->frozen; }));
    ASSERT_TRUE(RunUntil([&] { return dora->IsVisibleOnScreen(); }, 2));
    EXPECT_TRUE(dora->dragablePawn->frozen);
    EXPECT_TRUE(RunUntil([&] { return !dora->dragablePawn->frozen; }, 0.3));
    EXPECT_LT(glm::distance(At(dora), exit), 0.1f);

    // Ends on arrival within 0.2 units or as soon as a wormhole freezes her. Both count as
    // success, so the caller has to check which of the two it was.
    const auto leadTo = [&](Vec2 point) {
        return Lead(
            dora, [=] { return point; },
            [&] { return glm::distance(At(dora), point) < 0.2f || dora->dragablePawn->frozen; });
    };
    RunFor(0.5);
    // Two units from the exit is still within its ring, so coming back to the middle does nothing.
    // Four units is beyond it, and the same move then takes her back to the entrance.
    ASSERT_TRUE(leadTo(exit + Vec2(2, 0)) && leadTo(exit));
    EXPECT_FALSE(dora->dragablePawn->frozen);
    ASSERT_TRUE(leadTo(exit + Vec2(4, 0)) && leadTo(exit));
    EXPECT_LT(glm::distance(At(dora), At(entrance)), 0.1f);
}

TEST_F(PiecesTest,
       TheGoalShipOpensForAVisitorSendsBackOneWhoIsEarlyAndStaysOpenAfterTheLastLetter) {
    const auto dora = PlayWithDora("First Orbit");
    const Vec2 door = Goal::instance->mouth->position2D();
    Carry(dora, door + Vec2(-3, -1));
    EXPECT_TRUE(GoalDoors()->isOpen());

    // No letter has been eaten yet, so the ship takes her in but has to send her back. Afterwards
    // its doors must be shut and her scale must be 1 again.
    ASSERT_TRUE(Lead(dora, [=] { return door; }, [&] { return dora->dragablePawn->frozen; }));
    EXPECT_TRUE(RunUntil([&] { return dora->IsVisible() && IsAtStart(At(dora)); }, 3.5));
    RunFor(1);
    EXPECT_FALSE(GoalDoors()->isOpen());
    EXPECT_EQ(dora->sceneObject()->localScale().x, 1);

    Robot robot(*this);
    robot.thorough = true;
    bool allEaten = false;
    // Play stops at the last letter and not at the end of the level, because the doors and the
    // button have to be looked at before she goes in.
    Tamrion::Helpers::EventHelper::onAllLettersEaten.Subscribe(&robot, [&] { allEaten = true; });
    ASSERT_TRUE(robot.PlayUntil([&] { return allEaten; }, 300)) << robot.Describe();
    RunFor(0.6);
    EXPECT_TRUE(GoalDoors()->isOpen());
    EXPECT_TRUE(SceneObject::FindAny<SpaceButton>()->isPressed());

    // No finger leads her this time, so nothing but the ship itself can bring her to the door from
    // five units away.
    dora->sceneObject()->SetPosition(door + Vec2(-5, 1));
    EXPECT_TRUE(RunUntil([&] { return Goal::instance->levelHasEnded; }, 5))
        << "The suction must take her in";
}

TEST_F(PiecesTest, AWindThatIsHandedOverToAgainAndAgainKeepsOneRhythm) {
    PlayWithDora("Windy Gorge");
    const auto partner = SceneObject::FindAny<WindControl>()->thatWindControl;
    const auto isBlowing = [&] { return partner->Get<Collider>()->isEnabled(); };
    // With the routines of this control stopped, its partner gets only the bursts started by hand
    // below. They come 0.7 seconds apart, well inside one round of blowing and resting, so a
    // rhythm left running from an earlier burst would disturb the times measured afterwards.
    SceneObject::FindAny<WindControl>()->StopAllRoutines();
    for (int handOver = 0; handOver < 3; ++handOver) {
        RunFor(0.7);
        partner->InitiateBurst();
    }

    // Each entry waits for a state, so the time measured is how long the opposite state lasted:
    // the wind blows for 2 seconds, rests for 3 and blows for 2 again.
    for (const auto& [blows, seconds] : {std::pair{false, 2}, {true, 3}, {false, 2}}) {
        const double start = Time::time();
        ASSERT_TRUE(RunUntil([&] { return isBlowing() == blows; }, 8));
        EXPECT_NEAR(Time::time() - start, seconds, 0.1);
    }
}

TEST_F(PiecesTest, AShowerPausesWithTheGameAndItsLettersBecomeSolidOnceTheyAreClear) {
    PlayWithDora(levelName);
    const auto before = SceneObject::FindAll<Word>(Inactive::Include).size();
    const auto shower = SceneObject::Create("Shower")->Add<LetterShowerCameraSpace>();
    shower->SetSpawnCountWeight(4);
    RunFrames();
    SuspensionManager::Suspend();
    RunFor(5);
    // One letter had come before the game was suspended, and five seconds of suspension must add
    // none. Inactive ones are counted too, so that none goes unnoticed.
    EXPECT_EQ(SceneObject::FindAll<Word>(Inactive::Include).size(), before + 1);

    SuspensionManager::Unsuspend();
    RunFor(6);
    const auto words = SceneObject::FindAll<Word>(Inactive::Include);
    // The reference turns false once the shower is gone, which it must be after its ninth letter,
    // the one from before the pause included.
    EXPECT_FALSE(shower);
    EXPECT_EQ(words.size(), before + 9);
    EXPECT_TRUE(words.back()->Get<Collider>()->isEnabled() && words.back()->clampToCameraBoundary);
}

TEST_F(PiecesTest, ATurnedOrMirroredSpawnerKeepsItsLettersInsideItsArea) {
    PlayWithDora(levelName);
    const auto box = SceneObject::Create("Box");
    box->SetPosition(Vec2(50, -6));
    box->SetAngle(90);
    box->SetLocalScale(-1, 1);
    const auto spawner = box->Add<AreaLetterSpawner>();
    // Equal ends of the range fix the count at five, so that it can be checked exactly.
    spawner->spawnCountRange = {5, 5};

    const auto letters = spawner->Spawn();

    ASSERT_EQ(letters.size(), 5u);
    for (const auto& letter : letters)
        EXPECT_TRUE(Rect::FromCenter({50, -6}, {8.01f, 2.01f}).Contains(At(letter)));
    // Letters that all sat in the middle would pass the check of the area, so at least these two
    // must differ in place.
    EXPECT_NE(At(letters[0]), At(letters[1]));
}

TEST_F(PiecesTest, AWingMirrorsItsAngleInTheWorldEachFrame) {
    PlayWithDora(levelName);
    const auto body = SceneObject::Create("Body");
    body->SetAngle(30);
    const auto wing = body->AddChild("Wing");
    wing->Add<ZadeWingAnim>();
    // The body is turned by 30, so a flap of 10 would point the wing to 40 in the world and must
    // come out as -40; a flap of -25 would give 5 and must come out as -5.
    for (const float flap : {10.f, -25.f}) {
        wing->SetLocalAngle(flap);
        RunFrames();
        EXPECT_NEAR(Math::DeltaAngle(wing->angle(), -(30 + flap)), 0, 1e-3f) << flap;
        EXPECT_NEAR(wing->eulerAngles().x, 0, 1e-3f);
    }
    // No new local angle is set before this frame, so the wing mirrors its own last result, -5, to
    // 5. Whatever moves a wing must therefore write its angle anew each frame.
    RunFrames();
    EXPECT_NEAR(Math::DeltaAngle(wing->angle(), 5), 0, 1e-3f) << "Left alone it mirrors back";
}

TEST_F(PiecesTest, PathLettersCircleInTheAirAndABoulderWaitsForItsNudge) {
    const auto dora = PlayWithDora("Frozen Lake");
    const auto letters =
        SceneObject::FindAny<LetterPath>()->sceneObject()->GetAllInChildren<Word>();
    ASSERT_EQ(letters.size(), 4u);
    const Vec2 before = At(letters[0]);
    // After 2.5 seconds the letter is far from its place and after 5 it is back, so five seconds
    // make up whole laps.
    RunFor(2.5);
    EXPECT_GT(glm::distance(At(letters[0]), before), 3);
    RunFor(2.5);
    EXPECT_LT(glm::distance(At(letters[0]), before), 0.1f);

    const auto boulder = SceneObject::FindAny<KinematicUntilTouch>()->Get<Body>();
    EXPECT_TRUE(boulder->isKinematic());
    Carry(dora, At(boulder) + Vec2(0.2f, 3));
    EXPECT_FALSE(boulder->isKinematic());
}

TEST_F(PiecesTest, PathLettersGlidePastWhatLiesOnTheirPathAndOneKnockedOffIsLikeAnyOther) {
    PlayWithDora("Frozen Lake");
    const auto path = SceneObject::FindAny<LetterPath>();
    const auto ring = path->sceneObject()->GetAllInChildren<Word>();
    ASSERT_EQ(ring.size(), 4u);
    // A letter that floats, asleep, where the ring passes: they would wake it and whatever it lay
    // on, at each lap, for ever.
    const Vec2 onThePath = Vec2(path->waypoints[1]);
    // The letter is put on a waypoint of the path and has no gravity, so it stays exactly where
    // the ring comes by.
    const auto lying =
        Resources::LoadTemplate(Word::templatePath).Instantiate({onThePath, 0}, 0)->Get<Word>();
    lying->SetText("b");
    lying->rigidbody2D()->SetGravityScale(0);
    // It has to be asleep before the laps are watched, or there would be no waking to notice.
    ASSERT_TRUE(RunUntil([&] { return lying->rigidbody2D()->isSleeping(); }, 3));
    float nearest = 99;
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        for (const auto& letter : ring)
            nearest = glm::min(nearest, glm::distance(At(letter), onThePath));
        ASSERT_TRUE(lying->rigidbody2D()->isSleeping()) << "woken at frame " << frame;
    }
    // Proves that the ring did pass over the sleeping letter. If it had kept its distance, the
    // checks in the loop would have shown nothing.
    EXPECT_LT(nearest, 0.5f);

    // Once off, it meets the lake below and floats in it.
    path->DislodgeFromPath(0);
    RunFor(4);
    EXPECT_NEAR(At(ring[0]).y, -18.5, 2);
}

}  // namespace
