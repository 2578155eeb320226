/*
 * Plays through the things that hold Verozeros or letters: traps, cages, letter boxes and rope
 * locks. The usual course is to spring or approach one, open its lock with OpenLock, solve it with
 * SolveShownLock, and then check who is free, what was paid and what has vanished. Many checks
 * come in pairs, one just before and one just after a moment, so the waits between them add up and
 * cannot be changed singly. Where the builder's choice matters, the tests fix or try seeds.
 */
#include "game/foundation/event_helper.h"
#include "game/level/progress/level_progress_tracker.h"
#include "game/obstacles/obstacle_population.h"
#include "game/obstacles/props/rope.h"
#include "game/obstacles/traps/break_apart.h"
#include "game/obstacles/traps/cage.h"
#include "game/obstacles/traps/letter_trap.h"
#include "game/obstacles/traps/pre_trap_verozero.h"
#include "game/obstacles/traps/rope_with_lock.h"
#include "game/obstacles/traps/trap.h"
#include "game/obstacles/traps/trap_padlock.h"
#include "platform/camera/camera_controller.h"
#include "platform/input/touches.h"
#include "platform/physics/joints.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "tests/game/obstacles/obstacle_test.h"
#include "tests/harness/child.h"

namespace {

using Tamrion::Helpers::EventHelper;

class TrapsTest : public ObstacleTest {
protected:
    // The trap is returned even when it was not triggered. The failure is recorded with EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    Ref<Trap> Spring() {
        const auto trap = SceneObject::FindAny<Trap>();
        Robot robot(*this);
        // Along the trap's floor to under the bait: one that eats it from the door stands in the
        // way of the door.
        EXPECT_TRUE(robot.Lead(
            Who("o"), [&] { return At(trap->bait) + Vec2(0, -0.6f); },
            [&] { return trap->IsTriggered(); }));
        return trap;
    }

    /// Tries seeds until the builder keeps all the boxes.
    std::vector<Ref<LetterTrap>> PlayWithBoxes(const std::string& pieces, std::size_t count) {
        // The stars are set before the first level is built, as the boxes depend on the child's
        // progress.
        MissionWith();
        SaveManager::currentProfile()->game.starsEarned = 50;
        // Stops at the first seed that gives enough boxes. After twenty tries the list may still
        // be too short, so callers check its size or use at(), which throws when it is empty.
        for (int seed = 0; seed < 20 && SceneObject::FindAll<LetterTrap>().size() < count; seed++)
            PlayWith(pieces, {"hop"}, seed);
        return SceneObject::FindAll<LetterTrap>();
    }

    static int released() {
        return SaveManager::currentProfile()->curriculum.numberOfVerozerosReleased;
    }
};

TEST_F(TrapsTest, ATrapHoldsWhoeverEatsItsBaitUntilItsLockIsSolved) {
    StartChild(Language::US_English, {.stars = 12});  // The tutorial has no back button.
    for (const std::string flip : {"false", "true"}) {
        SCOPED_TRACE(flip);
        PlayWith(Piece("Trap", 22, -15, {R"(name="flip" type="bool" value=")" + flip + '"'}));
        const auto padlock = SceneObject::FindAny<TrapPadlock>()->sceneObject();
        EXPECT_FALSE(padlock->child(0)->activeSelf());
        // A flipped trap is mirrored, but the letter in it must not be, or it would read
        // backwards.
        EXPECT_GT(SceneObject::FindAny<Trap>()->bait->sceneObject()->worldScale().x, 0);

        const auto trap = Spring();
        EXPECT_TRUE(padlock->child(0)->activeSelf());
        // Together with the next wait this puts the capture between 0.6 and 0.85 seconds after the
        // bait is eaten, while the door falls.
        RunFor(0.6);
        EXPECT_FALSE(Who("o")->GetIsTrapped());
        RunFor(0.25);
        ASSERT_TRUE(Who("o")->GetIsTrapped());
        EXPECT_FALSE(Who("o")->dragablePawn->interactable);
        // Taken as a difference from zero, so that a door at 355 degrees counts as 5 off, not 355.
        EXPECT_NEAR(Math::DeltaAngle(0, trap->door->sceneObject()->angle()), 0, 10);

        OpenLock(trap->touchableArea);
        // The door is held still while the lock is on screen.
        EXPECT_TRUE(trap->door->isKinematic());
        // Leaving the lock unsolved must change nothing: the door stays shut, the captive stays
        // caught and no coins are paid.
        Tap("Back Button");
        ASSERT_TRUE(RunUntil([] { return !LockManager::isLockShowing(); }, 5));
        RunFor(1);
        EXPECT_TRUE(trap->isClosed() && Who("o")->GetIsTrapped());
        EXPECT_EQ(coins(), 0);

        // The same lock can be opened again after it was left.
        OpenLock(trap->touchableArea);
        SolveShownLock();
        EXPECT_FALSE(Who("o")->GetIsTrapped());
        // Counted from this round's PlayWith, so the flipped trap has to pay its own five.
        EXPECT_EQ(coins(), 5);
        EXPECT_TRUE(LevelProgressTracker::allLocksComplete());
        EXPECT_TRUE(RunUntil([&] { return !trap->isActiveAndEnabled(); }, 12));
    }
}

TEST_F(TrapsTest, ACagedVerozeroIsFreeAndSelectedOnceItsLockIsSolved) {
    for (const std::string kind : {"plain", "swing"}) {
        SCOPED_TRACE(kind);
        PlayWith(Piece("Cage", 17, -10, {R"(name="kind" value=")" + kind + '"'}), {"hop", "sun"});
        const auto cage = SceneObject::FindAny<Cage>();
        const auto captive = cage->trappedVerozero();
        ASSERT_TRUE(captive->GetIsTrapped());
        EXPECT_LT(glm::distance(At(captive), At(cage)), 1);

        std::string events;
        // Declared after the string that the handlers write to, so it is destroyed before it.
        Object listener;
        EventHelper::onVerozeroRescuedFromCage.Subscribe(&listener, [&] { events += "rescued "; });
        EventHelper::onLockSolved.Subscribe(&listener, [&] { events += "solved"; });
        OpenLock(cage);
        SolveShownLock();
        // One string holds both events, so it checks their order and that neither came twice.
        EXPECT_EQ(events, "rescued solved");
        EXPECT_EQ(VerozeroPool::instance->currentVerozero, captive);
        // Unlike a trap, a cage pays no coins; the freed Verozero is the reward.
        EXPECT_EQ(coins(), 0);
        RunFor(3);
        EXPECT_LT(At(captive).y, -13);
        // The rescued one must also follow a finger, not just count as free.
        EXPECT_TRUE(Robot(*this).Lead(
            captive, [] { return Vec2(30, -12); }, [&] { return At(captive).x > 28; }));
    }
}

TEST_F(TrapsTest, ThePadlockGlowsAndHopsOffAndTheCageBursts) {
    PlayWith(Piece("Cage", 17, -10), {"hop", "sun"});
    const auto glow = SceneObject::FindAny<LockGlowAnimator>()->Get<SpriteRenderer>();
    ASSERT_TRUE(RunUntil([&] { return glow->alpha() > 0.9f; }, 4));
    // Lets the glow fade out. It then stays dark for 2.8 seconds and is bright again within 0.4
    // more, so one glow follows the last by 3.4 to 3.8 seconds.
    RunFor(0.6);
    EXPECT_FALSE(RunUntil([&] { return glow->alpha() > 0; }, 2.8));
    EXPECT_TRUE(RunUntil([&] { return glow->alpha() > 0.9f; }, 0.4));

    const auto padlock = SceneObject::FindAny<CagePadlock>();
    const auto piece = SceneObject::FindAny<CageBreakApart>()->sceneObject()->child(0);
    // Noted before the cage opens, as the padlock first hops up from here and later falls below
    // it.
    const float height = At(padlock).y;
    // Opened directly, without the lock, so that the times below count from this call.
    SceneObject::FindAny<Cage>()->OpenCage();
    RunFor(0.2);
    EXPECT_GT(At(padlock).y, height + 1);
    // The pieces get their bodies between 0.2 and 0.3 seconds after opening; until then they keep
    // their places in the cage.
    EXPECT_FALSE(piece->Get<Body>());
    RunFor(0.1);
    EXPECT_TRUE(piece->Get<Body>());
    // Brings the time since opening to 5.8 seconds. The padlock is still falling then, and by 6.1
    // it is destroyed and the piece switched off.
    RunFor(5.5);
    EXPECT_LT(At(padlock).y, height);
    RunFor(0.3);
    EXPECT_FALSE(padlock);
    EXPECT_FALSE(piece->activeSelf());
}

TEST_F(TrapsTest, ATutorialCageHoldsWhomItNamesAndOpensOnATouch) {
    PlayWith(
        Piece("Cage", 17, -10,
              {R"(name="kind" value="tutorial")", R"(name="holds" value="Zivu")",
               R"(name="US_English" value="Zedor")"}) +
        Piece("Cage", 40, -10,
              {R"(name="onlyIfNamed" type="bool" value="true")", R"(name="holds" value="Zevo")"}) +
        R"(<object type="TutorialGround" x="3000" y="500" width="300" height="1000"/>)");
    // The second cage, marked onlyIfNamed, is left out of the level.
    ASSERT_EQ(SceneObject::FindAll<Cage>().size(), 1);
    const auto cage = SceneObject::FindAny<Cage>();
    // The default keyword "hop" has no "u", so the mission's words do not ask for this Verozero;
    // the cage brings it in.
    ASSERT_EQ(cage->trappedVerozero(), Who("u"));
    EXPECT_FALSE(LevelProgressTracker::allLocksComplete());

    Tap(cage);
    // The tap has opened the cage already. Opening it again must not release anyone twice, which
    // the count of 1 below shows.
    cage->OpenCage();
    EXPECT_FALSE(LockManager::isLockShowing() || Who("u")->GetIsTrapped());
    EXPECT_EQ(released(), 1);
    EXPECT_TRUE(LevelProgressTracker::allLocksComplete());

    EXPECT_TRUE(SceneObject::FindAny<HideableTutorialTerrain>());
    // The terrain is still there after the rescue and goes once the other Verozero has been sent
    // to the start and some time has passed.
    VerozeroPool::instance->TeleportVerozeroToStart(Who("o"));
    RunFor(6);
    EXPECT_FALSE(SceneObject::FindAny<HideableTutorialTerrain>());
    EXPECT_FALSE(cage->isActiveAndEnabled());
}

TEST_F(TrapsTest, ASecondCageThatNamesTheSameVerozeroIsToldOf) {
    // Announced before the level is built, since the error is raised during building.
    ExpectError(
        "Looks like there are two cages force-trapping the same verozero. Only ONE will "
        "be used.");
    const std::string holdsZivu = R"(name="holds" value="Zivu")";
    PlayWith(Piece("Cage", 17, -10, {holdsZivu}) + Piece("Cage", 40, -10, {holdsZivu}), {"sun"});
    EXPECT_EQ(SceneObject::FindAll<Cage>().size(), 1u);
}

TEST_F(TrapsTest, AMissionAlwaysHasTheSameCagesAndAlternatives) {
    const std::string pieces =
        Piece("Cage", 30, -10) + Piece("Cage", 36, -10) + Piece("Trap", 48, -15) +
        Piece("Word", 48, -13) +
        R"(<object type="Group" x="4400" y="900" width="800" height="800"/>)";
    const auto layout = [&](int seed) {
        PlayWith(pieces, {"hop", "sun"}, seed);
        const bool hasTrap = bool(SceneObject::FindAny<Trap>());
        // The flag compares as 0 or 1: the population lists the trap if it was built and nothing
        // otherwise.
        EXPECT_EQ(ObstaclePopulation::instance->traps.size(), hasTrap);
        // Two words come from PlayWith. The third is the trap's bait or the word slot, whichever
        // alternative was kept.
        EXPECT_EQ(SceneObject::FindAll<Word>().size(), 3);  // The bait, or the slot.
        return std::pair(At(SceneObject::FindAny<Cage>()).x, hasTrap);
    };
    std::set<float> cages;
    std::set<bool> alternatives;
    for (int seed = 0; seed < 6; seed++) {
        const auto first = layout(seed);
        // The same seed has to give the same cage and the same alternative when the level is built
        // again.
        EXPECT_EQ(layout(seed), first);
        cages.insert(first.first);
        alternatives.insert(first.second);
    }
    // Over the six seeds both cage places and both alternatives turn up, so the choice does depend
    // on the seed.
    EXPECT_EQ(cages.size(), 2);
    EXPECT_EQ(alternatives.size(), 2);
}

TEST_F(TrapsTest, TheFirstSightOfACageDrawsTheCameraForAWhile) {
    PlayWith(Piece("Cage", 42, -10), {"hop", "sun"});
    const auto captive = SceneObject::FindAny<Cage>()->trappedVerozero();
    // Kept from before the cage is seen, to recognise whom the camera goes back to.
    const auto free = VerozeroPool::instance->currentVerozero;
    ASSERT_FALSE(captive->hasBeenFound);
    ASSERT_TRUE(Robot(*this).Lead(
        free, [] { return Vec2(40, -13); }, [&] { return captive->hasBeenFound; }));
    RunFor(2.3);
    // The last target is the captive for at least 2.3 seconds after the sighting and the led
    // Verozero again by 2.6.
    EXPECT_EQ(CameraController::current()->targets().back().object, captive->sceneObject());
    RunFor(0.3);
    EXPECT_EQ(CameraController::current()->targets().back().object, free->sceneObject());
}

TEST_F(TrapsTest, LetterTrapsCarryTheirLettersAndPayMoreEachTime) {
    const auto boxes = PlayWithBoxes(
        Piece("LetterTrap", 18, -15) + Piece("LetterTrap", 31, -15) + Piece("LetterTrap", 44, -15),
        3);
    ASSERT_EQ(boxes.size(), 3);
    // The letter is inside the box but is a live object of its own, so its place can be compared
    // with the box's.
    const auto letter = boxes[0]->GetContent().at(0);
    const Vec2 offset = At(letter) - At(boxes[0]);
    // The aim is 1.5 to the right of Dora herself and moves on with her, so she keeps shoving the
    // box along.
    ASSERT_TRUE(Lead(
        Who("o"), [&] { return At(Who("o")) + Vec2(1.5f, 0); },
        [&] { return At(boxes[0]).x > 19; }));
    RunFor(2);
    EXPECT_LT(glm::distance(At(letter) - At(boxes[0]), offset), 0.1f);
    EXPECT_TRUE(letter->sceneObject()->activeSelf());

    // The totals add up: the boxes pay 1, 2 and 3 coins, which makes 1, 3 and 6.
    for (const auto& [box, total] : {std::pair(boxes[0], 1), {boxes[1], 3}, {boxes[2], 6}}) {
        Carry(Who("o"), At(box) - Vec2(6, 0));
        OpenLock(box->touchableArea);
        SolveShownLock();
        RunFor(1.5);
        // A solved box must neither show its lock again nor pay a second time.
        box->AttemptToUnlock();
        EXPECT_FALSE(LockManager::isLockShowing());
        EXPECT_EQ(coins(), total);
    }
    // The freed letter can be eaten, which switches its object off.
    EXPECT_TRUE(Robot(*this).Lead(
        Who("o"), [&] { return At(letter); },
        [&] { return !letter->sceneObject()->activeSelf(); }));
}

// A finger that comes down beside a Verozero takes it, but not from what answers touches itself.
TEST_F(TrapsTest, ATouchOnALetterTrapBesideAVerozeroOpensTheTrapAndLeavesTheVerozero) {
    const auto box = PlayWithBoxes(Piece("LetterTrap", 18, -15), 1).at(0);
    const auto dora = Who("o");
    // The box is 2.6 away, so the point 1.5 to her right lies 1.1 short of the box's middle.
    Carry(dora, At(box) - Vec2(2.6f, 0));
    // Past the Verozero's touch circle, on the trap, and within a small finger's width of the body.
    const Vec2 beside = Target::AtWorldPoint(At(dora) + Vec2(1.5f, 0)).ScreenPoint();
    ASSERT_EQ(Touches::Pick(beside), box->touchableArea);
    const float missed = dora->dragablePawn->MissedBy(beside);
    // More than zero means outside her own touch area; the upper limit shows that she would still
    // be near enough to be taken if the trap were not there.
    EXPECT_TRUE(missed > 0 && missed < 0.07f * Screen::height()) << missed;
    Tap(Target::AtScreenPoint(beside));
    EXPECT_TRUE(LockManager::isLockShowing());
    EXPECT_FALSE(dora->dragablePawn->IsBeingDragged());
}

TEST_F(TrapsTest, ATrapsDoorSmashesALetterTrapForNothing) {
    // The letter box stands six units to the left of the trap, in the way of its door.
    const auto box = PlayWithBoxes(Piece("Trap", 26, -15) + Piece("LetterTrap", 20, -15), 1).at(0);
    // Placed beyond the box first, so that she does not push it away on her way to the bait.
    Carry(Who("o"), {25, -14});
    EXPECT_FALSE(box->IsSolved());
    Spring();
    RunFor(1);
    EXPECT_TRUE(box->IsSolved());
    // The letter survives the smashing and can still be used, though no coins are paid.
    EXPECT_TRUE(box->GetContent().at(0)->isActiveAndEnabled());
    EXPECT_EQ(coins(), 0);
}

TEST_F(TrapsTest, ARopeLockLetsItsEndGo) {
    // The object has no position of its own, so the points are map pixels: the rope runs from (22,
    // -7) to (16, -9).
    PlayWith(R"(<object type="RopeLock"><polyline points="2200,700 1600,900"/></object>)");
    const auto lock = SceneObject::FindAny<RopeWithLock>();
    const auto end = SceneObject::FindAny<Rope>()->lastHinge;
    // The far end is held up at its second point until the lock is solved.
    EXPECT_NEAR(At(end).y, -9, 1);
    OpenLock(lock->cageLock);
    SolveShownLock();
    RunFor(7);
    // Let go, the end swings down by more than two units, and the lock itself is gone.
    EXPECT_LT(At(end).y, -11);
    EXPECT_FALSE(lock->cageLock);
}

}  // namespace
