/*
 * Places props in the flat level and checks what they do when a finger or a Verozero comes near.
 * Most checks carry a Verozero to a spot at a known distance from a prop, then read the prop's
 * angle, sound, scale or event count. The positions therefore belong together with those given to
 * PlayWith: moving a prop means moving the spots around it. Longer play is left to the robot.
 */
#include "game/level/goal/goal.h"
#include "game/level/goal/straw.h"
#include "game/obstacles/props/dressing.h"
#include "game/obstacles/props/sensors.h"
#include "game/obstacles/props/space_letter_cannon.h"
#include "game/obstacles/props/space_toys.h"
#include "game/obstacles/props/spring_object.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "tests/game/obstacles/obstacle_test.h"

using PropsTest = ObstacleTest;

TEST_F(PropsTest, ACannonFeedsItsOwnVerozeroUntilItIsEmpty) {
    PlayWith(Piece("Cannon", 35, -15), {"hop", "cat"});
    const auto cannon = SceneObject::FindAny<SpaceLetterCannon>();
    const int ammo = cannon->ammo();
    // The amount is drawn from a range, so later checks compare with this first reading rather
    // than with a fixed number.
    EXPECT_THAT(ammo, testing::AllOf(testing::Ge(12), testing::Le(23)));
    const float restAngle = cannon->cannonBody->angle();
    // With "hop" and "cat" the cannon may hold either "o" or "a", so both the eater and the one it
    // should ignore are derived from its vowel.
    const auto eater = Who(cannon->vowel().c_str());
    Carry(Who(cannon->vowel() == "o" ? "a" : "o"), {41, -14});
    EXPECT_EQ(cannon->ammo(), ammo);

    Carry(eater, {27, -14});  // The cannon well within the view, which a held finger leaves be.
    ASSERT_TRUE(Lead(eater, [] { return Vec2(29, -14); }, [&] { return cannon->ammo() < ammo; }));
    // The eater stands to the left, and the barrel has turned towards it.
    EXPECT_NEAR(cannon->cannonBody->angle(), 185, 10);
    // The lead ended at the first shot. Five more follow in 5.2 seconds, about one a second, which
    // makes six.
    RunFor(5.2);
    EXPECT_EQ(cannon->ammo(), ammo - 6);
    // Two of the six letters may still be in flight or have missed.
    EXPECT_GE(ScoreManager::instance->GetCurrentNumberOfVowels(), 4);

    Robot robot(*this);
    robot.thorough = true;
    ASSERT_TRUE(robot.PlayUntil([&] { return cannon->ammo() == 0; }, 120)) << robot.Describe();
    RunFor(0.5);
    // Once empty, the cannon swings back to its resting angle and its lamps go dark.
    EXPECT_NEAR(cannon->cannonBody->angle(), restAngle, 0.1f);
    for (const auto& light : cannon->cannonLEDOn)
        EXPECT_EQ(light->color(), Color::black.WithAlpha(0.5f));
}

TEST_F(PropsTest, ASuperStrawPullsOnlyOnceEveryLetterIsEaten) {
    goalProperties = "<property name='superSuction' type='bool' value='true'/>";
    PlayWith("");
    const auto dora = Who("o");
    // Seven units from the goal at 84. She stays where she is put, as there are still letters to
    // eat.
    Carry(dora, {77, -14});
    EXPECT_NEAR(At(dora).x, 77, 0.1f);

    Carry(dora, {55, -14});
    // Without keywords Dora may leave at once, and the robot, eating by the straw, is not to.
    const auto goal = Goal::instance->sceneObject();
    // Copied before the goal is moved 200 units up, so that it can be put back exactly.
    const Vec2 straw = goal->position2D();
    goal->SetPosition(straw + Vec2(0, 200));
    Robot robot(*this);
    robot.thorough = true;
    const auto picture = Goal::instance->Get<Straw>()->picture;
    ASSERT_TRUE(robot.PlayUntil(
        [] {
            const auto score = ScoreManager::instance;
            return score->GetCurrentNumberOfVowels() == score->GetTotalNumberOfVowels();
        },
        60));
    goal->SetPosition(straw);
    // The straw's picture swelling shows that it has noticed the last vowel.
    EXPECT_TRUE(RunUntil([&] { return picture->localScale().y > 1.29f; }, 1));
    // The consonants would lie in the way.
    for (const auto& word : SceneObject::FindAll<Word>()) word->Consumed();
    // The same spot where nothing drew her before. No finger leads her now, so the suction alone
    // has to end the level.
    dora->sceneObject()->SetPosition(Vec2(77, -14));
    EXPECT_TRUE(RunUntil([] { return Goal::instance->levelHasEnded; }, 5)) << robot.Describe();
}

TEST_F(PropsTest, ToysAnswerAFingerAndAPassingVerozero) {
    // Piece takes world units, whereas the rain's rectangle is written in map pixels.
    PlayWith(Piece("SpringToy", 16, -15) + Piece("WebCam", 34, -15) + Piece("XRayScreen", 44, -15) +
             Piece("Bell", 6, -15) +
             R"(<object type="Rain" x="0" y="0" width="900" height="1500"/>)");
    EXPECT_EQ(TimesHeard("RainLoop"), 1);
    Tap(Target::AtWorldPoint({6, -13}));
    EXPECT_EQ(TimesHeard("BellFlower"), 1);

    const auto toy = SceneObject::FindAny<SpringObject>();
    const Vec2 rest = At(toy);
    FingerDown(toy);
    RunFrames();
    FingerMove(Target::AtWorldPoint(rest + Vec2(6, 2)));
    RunFor(1);
    // The finger is six units away, but the toy hangs on a spring and lags behind, so two are
    // enough.
    EXPECT_GT(At(toy).x, rest.x + 2);
    FingerUp();
    RunFor(8);
    EXPECT_LT(glm::distance(At(toy), rest), 0.3f);

    const auto cam = SceneObject::FindAny<SpaceWebCam>();
    const auto hum = SceneObject::FindAny<XRayScreen>()->source;
    // One unit from the screen at 44 and nine from the camera at 34, near enough to rouse both.
    Carry(Who("o"), {43, -14});
    EXPECT_GT(cam->eye->position().x, 36.5f);
    EXPECT_TRUE(hum->isPlaying());
    EXPECT_FLOAT_EQ(hum->volume(), 0.4f);
    // Now 8 units from the screen and 18 from the camera, so both lose sight of her: the eye
    // centres itself and the sounds stop.
    Carry(Who("o"), {52, -14});
    EXPECT_NEAR(cam->eye->position().x, 34, 0.1f);
    EXPECT_EQ(cam->sound->volume(), 0);
    EXPECT_FALSE(hum->isPlaying());
}

TEST_F(PropsTest, SmallPropsFireOnceAndGuideDotsPulseWhileTimeStandsStill) {
    PlayWith(
        Piece("XRayScreen", 44, -15) + Piece("Bell", 6, -15) +
            R"(<object type="GuideDots"><polyline points="3000,900 3200,900 3400,900"/></object>)",
        {"hop", "cat"});
    const auto bell = SceneObject::FindAny<TouchableObject>();
    // Set before the first tap, after which the touchable part is gone and the second tap finds
    // nothing.
    bell->useOnlyOnce = true;
    int rings = 0;
    bell->onTouch.Subscribe(bell->sceneObject(), [&] { rings++; });
    Tap(Target::AtWorldPoint({6, -13}));
    Tap(Target::AtWorldPoint({6, -13}));
    EXPECT_EQ(rings, 1);
    EXPECT_FALSE(SceneObject::FindAny<TouchableObject>());

    const auto sensor = SceneObject::FindAny<XRayScreen>()->Get<MotionSensor>();
    int starts = 0, ends = 0;
    sensor->onMotionStart.Subscribe(sensor, [&] { starts++; });
    sensor->onMotionEnd.Subscribe(sensor, [&] { ends++; });
    Carry(Who("o"), {43, -14});
    // The sensor reports the first to enter and the last to leave. The second arrival adds no
    // start, and the first departure no end, because one is still in range.
    Carry(Who("a"), {45, -14});
    Carry(Who("o"), {52, -14});
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 0);
    Carry(Who("a"), {36, -14});
    EXPECT_EQ(ends, 1);

    const auto dots = SceneObject::FindAll<GuideDotAnimation>();
    ASSERT_EQ(dots.size(), 3u);
    const auto scaleOf = [](const Ref<GuideDotAnimation>& dot) {
        return dot->sceneObject()->localScale().x;
    };
    // Seeded the wrong way round, so that the first sample replaces both.
    std::vector<float> smallest(dots.size(), 1), largest(dots.size(), 0);
    bool outOfStep = false;
    // The dots have to pulse by real time, as game time stands still here. The scale is shared by
    // the whole game, so it is set back before the checks.
    Time::SetTimeScale(0);
    for (int frame = 0; frame < 90; frame++) {
        RunFrames();
        for (std::size_t i = 0; i < dots.size(); i++) {
            smallest[i] = std::min(smallest[i], scaleOf(dots[i]));
            largest[i] = std::max(largest[i], scaleOf(dots[i]));
        }
        outOfStep |= std::abs(scaleOf(dots[0]) - scaleOf(dots[1])) > 0.01f;
    }
    Time::SetTimeScale(1);
    for (std::size_t i = 0; i < dots.size(); i++) {
        EXPECT_GE(smallest[i], 0.7f - 1e-4f);
        EXPECT_LE(largest[i], 1 + 1e-4f);
        // Scales lie between 0.7 and 1, so a spread above 0.25 means that the 90 frames caught
        // nearly a whole swing.
        EXPECT_GT(largest[i] - smallest[i], 0.25f) << "dot " << i;
    }
    EXPECT_TRUE(outOfStep);
}
