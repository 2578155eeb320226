/*
 * Hangs a spider at (30, -8) with a letter in its grip and follows it through losing and fetching
 * that letter. Hang must run first, as it fills in the spider and the letter that the tests watch.
 * A tap makes it drop the letter, while a drag with PullDownTo either lets it spring back or
 * flings it off, depending on how far it was pulled.
 */
#include "game/obstacles/spider/spider.h"

#include "game/obstacles/props/stretchy_line.h"
#include "game/obstacles/spider/spider_behaviour.h"
#include "platform/camera/camera_controller.h"
#include "platform/input/touches.h"
#include "platform/physics/body.h"
#include "platform/render/shapes/line_renderer.h"
#include "tests/game/obstacles/obstacle_test.h"

using namespace Tamrion::Spider;

class SpiderTest : public ObstacleTest {
protected:
    /// Under a ledge 6 above it.
    void Hang(const std::string& more = "") {
        // The ledge spans 100 to 200 pixels, so its underside is at y = -2, six above the spider
        // at -8.
        PlayWith(Spinner(30) +
                 R"(<object type="Ground" x="2800" y="100" width="400" height="100"/>)" + more);
        spider = SceneObject::FindAny<SpiderBehaviour>();
        // Empty if the spider holds something other than a word, which is why the first test
        // asserts it.
        letter = spider->spider->objectHeld().As<Word>();
        Carry(Who("o"), {22, -14});
    }

    static std::string Spinner(float x) {
        return Piece("Spider", x, -8, {"name='alwaysShow' type='bool' value='true'"});
    }

    [[nodiscard]] bool Becomes(const auto& state, double seconds) {
        return RunUntil([&] { return spider->IsIn(state); }, seconds);
    }

    /// Pulls it towards a height, and says whether its thread pulsed.
    bool PullDownTo(float y) {
        // The finger is still down on return, so the caller has to lift it. The x of 30 fits the
        // spider from Hang and no other.
        FingerDown(Target::AtWorldPoint(spider->position()));
        RunFrames();
        return RunUntil(
            [&] {
                FingerMove(Target::AtWorldPoint({30, y}));
                // A faint thread counts only when the drag is more than a second old, which leaves
                // out a flicker at its start.
                return spider->line->Get<LineRenderer>()->alpha() < 0.5f &&
                       spider->gesture().actionTime > 1;
            },
            2);
    }

    Ref<SpiderBehaviour> spider;
    Ref<Word> letter;
};

TEST_F(SpiderTest, KeepsAVowelOutOfReachUntilItIsTappedAndThenFetchesItBack) {
    Hang();
    ASSERT_TRUE(letter);
    EXPECT_EQ(letter->text, "o");
    const float restY = spider->position().y;
    const auto dora = Who("o");
    // Dora comes level with the spider, three units to its left, and it climbs nearly three units
    // to get away.
    ASSERT_TRUE(Lead(
        dora, [] { return Vec2(27, -8); }, [&] { return spider->position().y > restY + 2.8f; }));
    Carry(dora, {22, -14});
    RunFor(2);
    EXPECT_NEAR(spider->position().y, restY, 0.2f);

    Tap(Target::AtWorldPoint(spider->position()));
    EXPECT_FALSE(spider->spider->isHolding());
    // Together these two waits place the spring between 1.8 and 2.1 seconds after the tap, time
    // enough for the letter to reach the ground.
    EXPECT_FALSE(Becomes(spider->states.spring, 1.8));
    EXPECT_TRUE(Becomes(spider->states.spring, 0.3));
    EXPECT_LT(At(letter).y, -13);

    ASSERT_TRUE(Becomes(spider->states.creep, 5));
    const Vec2 from = spider->position();
    RunFor(0.5);
    // Half a second for 2.5 units is a creeping speed of 5 units a second.
    EXPECT_NEAR(glm::distance(from, spider->position()), 2.5f, 0.15f);
    ASSERT_TRUE(Becomes(spider->states.idle, 2));
    EXPECT_EQ(spider->spider->objectHeld().As<Word>(), letter);
    EXPECT_EQ(TimesHeard("Game_Spider_GrabWord"), 1);
}

TEST_F(SpiderTest, SpringsBackFromAShortPullAndIsFlungAwayByALongOne) {
    // The rope's points are relative to the object, so it hangs from (16, -7) to (16, -13).
    Hang(Spinner(48) +
         R"(<object type="RopeLock" x="1600" y="700"><polyline points="0,0 0,600"/></object>)");
    // Four units down is too short for the thread to pulse; the nine units further below are
    // enough.
    EXPECT_FALSE(PullDownTo(-12));
    FingerUp();
    EXPECT_TRUE(Becomes(spider->states.spring, 0.1));
    ASSERT_TRUE(Becomes(spider->states.idle, 6));

    const auto lettersBefore = SceneObject::FindAll<Word>().size();
    ASSERT_TRUE(PullDownTo(-17));
    FingerUp();
    ASSERT_TRUE(RunUntil([&] { return !spider->sceneObject()->activeSelf(); }, 0.6));
    RunFor(0.8);
    const auto camera = CameraController::current()->sceneObject();
    // Sampled while the camera shakes, to be compared with where it comes to rest.
    const float shakenX = camera->position().x;
    RunFor(5);
    EXPECT_NE(camera->position().x, shakenX);
    // The flung spider leaves a shower of new letters, and its own one falls free.
    EXPECT_GT(SceneObject::FindAll<Word>().size(), lettersBefore + 5);
    EXPECT_FALSE(letter->rigidbody2D()->isKinematic());

    // The first spider is inactive by now, which leaves the one at 48.
    const auto other = SceneObject::FindAny<SpiderBehaviour>();
    Carry(Who("o"), {12, -14});
    OpenLock(Target::AtWorldPoint({16, -13}));
    // A shown lock holds the spider still; it moves freely again once the lock is solved.
    EXPECT_TRUE(other->body->isKinematic());
    SolveShownLock();
    RunFor(2);
    EXPECT_FALSE(other->body->isKinematic());
}

TEST_F(SpiderTest, TheRobotGetsBackAKeyword) {
    Hang();
    // The spider now holds the whole keyword instead of a vowel, so the robot needs to tap it to
    // finish.
    spider->spider->HoldOnToObject(WordReading("hop"));
    Robot robot(*this);
    EXPECT_TRUE(robot.PlayMissions(1, 90)) << robot.Describe();
    EXPECT_GT(TimesHeard("Game_Spider_Tap"), 0);
}
