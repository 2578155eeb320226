/*
 * Lets the robot finish levels, from plain starts and from awkward ones. The parameterised test
 * plays each chosen level with three missions. The InALevel tests each build one situation, often
 * by setting positions directly and letting the simulation run, then check the state it led to.
 * They all end by asking the robot to finish a mission from there, so a situation that leaves the
 * level stuck fails the test. A child is always started before the level is opened.
 */
#include <algorithm>
#include <tuple>

#include "game/flow/levels/level_catalogue.h"
#include "game/flow/levels/level_manager.h"
#include "game/flow/missions/mission_creator.h"
#include "game/flow/missions/mission_manager.h"
#include "game/foundation/mission.h"
#include "game/level/builder/tutorial_level.h"
#include "game/level/environment/wormhole.h"
#include "game/level/goal/goal.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/space/space_machines.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/level/words/word.h"
#include "game/obstacles/traps/letter_trap.h"
#include "game/obstacles/traps/pre_trap_verozero.h"
#include "game/save/records/level.h"
#include "platform/core/enum_names.h"
#include "platform/core/time.h"
#include "tests/harness/app_test.h"
#include "tests/harness/child.h"
#include "tests/harness/level_start.h"
#include "tests/harness/robot/robot.h"

namespace {

// Both bounds are build order indexes and both are played. Range leaves out its end, hence the + 1
// where the suite is instantiated: 15 to 66 makes 52 tests.
constexpr int firstLevel = 15;
constexpr int lastLevel = 66;

class EveryLevel : public AppTest, public testing::WithParamInterface<int> {};

TEST_P(EveryLevel, TheRobotFinishesItWithThreeDifferentMissions) {
    // Each index in the range has to belong to a level in the catalogue, because the result of the
    // search is dereferenced directly.
    const auto level =
        *std::ranges::find(LevelCatalogue::levels(), GetParam(), &Level::buildOrderIndex);
    // A tutorial level gets one keyword in each mission, while the others get three, two and then
    // one, so that the number of words to bring to the goal varies as well.
    const std::vector<std::vector<std::string>> missions =
        level->kind == Level::Kind::Tutorial
            ? std::vector<std::vector<std::string>>{{"hop"}, {"big"}, {"flat"}}
            : std::vector<std::vector<std::string>>{
                  {"hop", "flat", "big"}, {"next", "sun"}, {"friends"}};
    // With enough stars to meet the plants.
    StartChild(Language::US_English, {.stars = level->kind == Level::Kind::Tutorial ? 0 : 90});
    Robot robot(*this);
    // The level is started afresh for each mission, but the child and the robot stay the same. The
    // first keyword tells the missions apart when one fails.
    for (const auto& keywords : missions) {
        StartLevel(*this, level->sceneName, MissionWith(keywords));
        ASSERT_TRUE(robot.PlayMissions(1, 400)) << keywords[0] << ": " << robot.Describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(firstLevel, lastLevel + 1),
                         testing::PrintToStringParamName());

Vec2 At(const Ref<SceneObject>& object) {
    return object->position2D();
}

/// What particular levels must get right, most of it once found wrong by the robot.
class InALevel : public AppTest {};

TEST_F(InALevel, NothingGetsInUnderTheCapOfAButtonAndKeepsItUp) {
    StartChild(Language::US_English, {.stars = 90});
    StartLevel(*this, "Space Station", MissionWith({"big", "hop"}));
    Robot robot(*this);
    const auto cap = SceneObject::FindAll<SpaceButton>().front()->redButton;
    // Read before anything moves, since the checks below measure the cap and the flier against
    // this height.
    const Vec2 rest = At(cap);
    const auto free = Robot::FreeVerozeros();
    const auto flier = *std::ranges::find(free, "i", &Verozero::verozeroKey);

    // A flier that the finger draws along the floor, in under the cap.
    const Vec2 floor = rest - Vec2(0, 0.6f);
    // It starts three units to the left of the spot, so that it comes in from the side and not
    // from above.
    flier->sceneObject()->SetPosition(floor - Vec2(3, 0));
    RunFor(0.5);
    // The end condition looks at the clock alone, so the finger goes on drawing the flier towards
    // the spot for four seconds even if the cap is in the way. What Lead returns says nothing
    // about the cap and is dropped.
    const double until = Time::realTime() + 4;
    std::ignore =
        robot.Lead(flier, [&] { return floor; }, [&] { return Time::realTime() > until; });
    RunFor(1);
    // The cap may rest lower than before, but at most 0.05 higher. A flier wedged beneath would
    // hold it up, which is why the flier must also have ended above the resting height.
    EXPECT_LE(At(cap).y, rest.y + 0.05f);
    EXPECT_GT(At(flier->sceneObject()).y, rest.y) << "It is under the cap";
    EXPECT_TRUE(robot.PlayMissions(1, 400)) << robot.Describe();
}

TEST_F(InALevel, BothFriendsStartInCagesWithAMoundBehindThemUntilOneIsSentBackToTheStart) {
    for (const auto& [language, word, keys] : {std::tuple{Language::US_English, "lion", "io"},
                                               {Language::Italian, "mai", "ai"},
                                               {Language::Swedish, "pojkvän", "$o"}}) {
        StartChild(language);
        StartLevel(*this, "A Friend in Need", MissionWith({word}));
        const auto friends = SceneObject::FindAll<Verozero>();
        std::string caged;
        for (const auto& verozero : friends) {
            if (verozero->GetIsTrapped()) caged += verozero->verozeroKey;
        }
        // FindAll promises no order here, so the keys are sorted by character before they are
        // compared. That is why the Swedish pair is written with $ before o.
        std::ranges::sort(caged);
        EXPECT_EQ(caged, keys) << EnumName(language);
        ASSERT_EQ(friends.size(), 2);
        const auto mound = SceneObject::FindAny<HideableTutorialTerrain>();
        ASSERT_TRUE(mound);

        Robot robot(*this);
        // Both must be out of their cages first. The mound is then still there two seconds later,
        // which shows that it is the teleport below, and not the opening of the cages, that takes
        // it away.
        ASSERT_TRUE(robot.PlayUntil([&] { return Robot::FreeVerozeros().size() == 2; }, 60));
        RunFor(2);
        EXPECT_TRUE(mound->sceneObject()->activeSelf());
        VerozeroPool::instance->TeleportVerozeroToStart(friends[0]);
        RunFor(1);
        EXPECT_FALSE(mound->sceneObject()->activeSelf());
        EXPECT_TRUE(robot.PlayMissions(1, 300)) << robot.Describe();
    }
}

TEST_F(InALevel, WithFewerVowelsThanCagedFriendsTheCageTutorialHasNoMound) {
    StartChild();
    // "hop" has a single vowel, so there is no second friend for another cage, and the mound must
    // not be in the scene at all.
    StartLevel(*this, "A Friend in Need", MissionWith({"hop"}));
    EXPECT_FALSE(SceneObject::FindAny<HideableTutorialTerrain>());
    EXPECT_TRUE(Robot(*this).PlayMissions(1, 300));
}

TEST_F(InALevel, ATutorialStepMetLateBringsAFriendWhoCanEatItsWord) {
    // Stars from elsewhere have taken the book past the words that fit the step's vowels.
    auto child = StartChild(Language::US_English, {.stars = 6});
    // The lookup below goes through LevelManager::instance, so the manager is added before any
    // scene is open.
    AddLevelManager();
    const auto& step =
        *LevelManager::instance->tutorialLevels.at(4)->GetTutorialLevelDataForLanguage(
            Language::US_English);
    // The mission is made from this child's progress and the tutorial step, not with MissionWith,
    // because the choice of word and friend is the thing under test.
    const auto mission =
        MissionManager::GetMission(MissionCreator::GetNewTutorialIdentifier(*child, step));
    // Guards the index above: if the order of the tutorial levels changes, the test stops here
    // instead of playing another step.
    ASSERT_EQ(mission->level->sceneName, "Bubble Brook");
    MissionManager::StartDebugMission(mission);
    OpenScene(mission->level->sceneName);
    Robot robot(*this);
    robot.thorough = true;
    EXPECT_TRUE(robot.PlayMissions(1, 400)) << robot.Describe();
}

TEST_F(InALevel, AKeywordFlungBehindTheStrawComesBackOutInFront) {
    StartChild(Language::US_English, {.stars = 40});
    StartLevel(*this, "Bubble Brook", MissionWith({"o"}));
    const Vec2 mouth = At(Goal::instance->sceneObject());
    const auto words = SceneObject::FindAll<Word>();
    const auto keyword =
        *std::ranges::find_if(words, [](const auto& word) { return word->IsKeyword(); });
    // Where one was left when the Verozero that pushed it was drawn into the straw and sent back.
    keyword->sceneObject()->SetPosition(mouth + Vec2(5.8f, 0));
    // The word starts 5.8 units to the right of the mouth and has to get more than 1 unit to the
    // left of it, so it must travel at least 6.8 units without the robot's help.
    EXPECT_TRUE(RunUntil([&] { return At(keyword->sceneObject()).x < mouth.x - 1; }, 10));
    Robot robot(*this);
    EXPECT_TRUE(robot.PlayMissions(1, 300)) << robot.Describe();
}

TEST_F(InALevel, AFriendBackThroughAWormholeIsTakenOutOfItsRingToGoThroughAgain) {
    StartChild(Language::US_English, {.stars = 90});
    StartLevel(*this, "First Orbit", MissionWith({"it"}));
    Robot robot(*this);
    // With the keywords found first, all that remains for the robot afterwards is to bring the
    // friend to the straw.
    ASSERT_TRUE(robot.PlayUntil([] { return Goal::instance->allKeywordsFound; }, 300))
        << robot.Describe();

    // Sent back to where the straw lies beyond the wall, it floats in the exit's ring.
    const auto friends = Robot::FreeVerozeros();
    ASSERT_EQ(friends.size(), 1);
    const auto verozero = friends.front();
    const auto wormholes = SceneObject::FindAll<Wormhole>();
    // The wormhole furthest to the right is the one beyond the wall. A friend put in its middle is
    // sent to the connected one, on the near side.
    const auto far = *std::ranges::max_element(
        wormholes, {}, [](const auto& wormhole) { return At(wormhole->sceneObject()).x; });
    verozero->sceneObject()->SetPosition(At(far->sceneObject()));
    // The friend has come out when it is no longer frozen and the wormhole it arrived in denies
    // it. Either sign alone could be met at another moment of the passage.
    ASSERT_TRUE(RunUntil([&] {
        return !verozero->dragablePawn->frozen && far->connectedWormhole->Denies(verozero);
    }));
    // After a second at rest it must still be denied, otherwise the robot could finish without
    // first taking it out of the ring.
    RunFor(1);
    ASSERT_TRUE(far->connectedWormhole->Denies(verozero));
    EXPECT_TRUE(robot.PlayMissions(1, 300)) << robot.Describe();
}

TEST_F(InALevel, AFriendLeftLyingInAWormholeItCameOutOfIsNeitherHeldThereNorLostToTheRobot) {
    StartChild(Language::US_English, {.stars = 90});
    StartLevel(*this, "First Orbit", MissionWith({"it"}));
    const auto friends = Robot::FreeVerozeros();
    ASSERT_EQ(friends.size(), 1);
    const auto verozero = friends.front();
    const auto wormholes = SceneObject::FindAll<Wormhole>();
    const auto near = *std::ranges::min_element(
        wormholes, {}, [](const auto& wormhole) { return At(wormhole->sceneObject()).x; });
    const Vec2 middle = At(near->sceneObject());
    const Vec2 exit = At(near->connectedWormhole->sceneObject());
    // Half a unit from the exit's centre counts as through, so the friend need not lie exactly
    // there.
    const auto isThrough = [&] { return glm::distance(At(verozero->sceneObject()), exit) < 0.5f; };

    // Each way that it may come to rest in the middle of the wormhole on the near side of the wall,
    // where the power cuts once left one: barred from going back, or let in while something held
    // it, so that nothing sends it until it moves.
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "let in while held" : "barred");
        if (held) {
            // Freezing plays the part of whatever held the friend: it is inside the ring for half
            // a second but cannot be sent, and is then let go.
            verozero->dragablePawn->frozen = true;
            verozero->sceneObject()->SetPosition(middle + Vec2(0, 1));
            RunFor(0.5);
            verozero->dragablePawn->frozen = false;
        } else {
            // Put in the exit, the friend travels the other way and comes to rest within 0.1 of
            // the near wormhole's middle, barred from going back.
            verozero->sceneObject()->SetPosition(exit);
            ASSERT_TRUE(RunUntil(
                [&] { return !verozero->dragablePawn->frozen && near->Denies(verozero); }));
            ASSERT_LT(glm::distance(At(verozero->sceneObject()), middle), 0.1f);
        }
        RunFor(1);
        ASSERT_FALSE(isThrough());

        // A child drags it out of the ring and back into the middle.
        FingerDown(Target::AtWorldPoint(verozero->dragablePawn->GetCharacterTouchCenter()));
        RunFrames();
        // Four units to the left is far enough out of the ring to lift the bar, which the check
        // after the wait confirms before the friend is brought back.
        FingerMove(Target::AtWorldPoint(middle + Vec2(-4, 1)));
        RunFor(1);
        EXPECT_FALSE(near->Denies(verozero));
        FingerMove(Target::AtWorldPoint(middle));
        // The finger is still down here, so the friend has to be sent while it is being dragged,
        // not after it is let go.
        EXPECT_TRUE(RunUntil(isThrough, 3)) << "Not sent through";
        FingerUp();
        RunFor(1);
    }

    // The held case is set up once more, this time for the robot, which has to get the resting
    // friend moving by itself.
    verozero->dragablePawn->frozen = true;
    verozero->sceneObject()->SetPosition(middle + Vec2(0, 1));
    RunFor(0.5);
    verozero->dragablePawn->frozen = false;
    Robot robot(*this);
    EXPECT_TRUE(robot.PlayMissions(1, 300)) << robot.Describe();
}

TEST_F(InALevel, ALetterTrapShovedIntoTheStrawIsOpenedToLetTheFriendsIn) {
    StartChild(Language::US_English, {.stars = 40});
    StartLevel(*this, "Stepping Stones", MissionWith({"pet"}));
    const auto boxes = SceneObject::FindAll<LetterTrap>();
    // Inactive traps may be among those found, and one of them could not block the straw. The
    // result stays an iterator so that it can be compared with the end before use.
    const auto box = std::ranges::find_if(
        boxes, [](const auto& box) { return box->sceneObject()->activeInHierarchy(); });
    ASSERT_NE(box, boxes.end());
    Robot robot(*this);
    ASSERT_TRUE(robot.PlayUntil([] { return Goal::instance->allKeywordsFound; }, 300))
        << robot.Describe();

    (*box)->sceneObject()->SetPosition(At(Goal::instance->mouth) + Vec2(-0.5f, 0));
    RunFor(1);
    // Being pushed into the straw must not open the box by itself, or the robot would have nothing
    // left to solve.
    ASSERT_FALSE((*box)->IsSolved());
    EXPECT_TRUE(robot.PlayMissions(1, 300)) << robot.Describe();
}

}  // namespace
