/*
 * Grows a single plant at x = 30 and drives it through its states with a finger, with Dora or with
 * direct calls. Grow starts the child and the level and must come first, since it fills in the
 * plant and Dora that the other helpers use. WakeUp then takes the plant from sleep to awake, and
 * Dangle offers it Dora as prey. The timings are measured in game time by running frames until a
 * state or a sound changes.
 */
#include "game/obstacles/plant/plant.h"

#include "game/content/audio/audio_player.h"
#include "game/foundation/suspension/suspension_manager.h"
#include "game/foundation/verozero_helper.h"
#include "game/obstacles/plant/plant_body.h"
#include "game/obstacles/plant/plant_face.h"
#include "game/obstacles/plant/plant_preference.h"
#include "platform/camera/camera_controller.h"
#include "platform/physics/body.h"
#include "platform/physics/joints.h"
#include "platform/render/shapes/line_renderer.h"
#include "tests/game/obstacles/obstacle_test.h"
#include "tests/harness/child.h"

using namespace Tamrion::Plant;

class PlantTest : public ObstacleTest {
protected:
    // The stars are given to the child before the level is built from them. With too few there is
    // no plant, so a caller that expects one has to check; Dora is then left where she landed
    // instead of six units to the plant's left.
    void Grow(const std::string& size, const std::string& likes = "All", int stars = 90) {
        StartChild(Language::US_English, {.stars = stars});
        PlayWith(Piece("Plant", 30, -15,
                       {"name='size' value='" + size + "'", "name='likes' value='" + likes + "'",
                        "name='alwaysShow' type='bool' value='true'"}));
        plant = SceneObject::FindAny<Plant>();
        dora = Who("o");
        if (plant) Carry(dora, {24, -14});
    }

    [[nodiscard]] bool Becomes(const auto& state, double seconds) {
        return RunUntil([&] { return plant->IsIn(state); }, seconds);
    }

    // On a timeout this records a failure and returns about 15, so the caller's comparison fails
    // as well.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::time();
        EXPECT_TRUE(RunUntil(condition, 15));
        return Time::time() - start;
    }

    void WakeUp() {
        Tap(Target::AtWorldPoint(plant->position()));
        ASSERT_TRUE(Becomes(plant->states.awake, 1));
        RunFor(3);
    }

    /// Holds Dora at an offset from where the head rests.
    [[nodiscard]] bool Dangle(Vec2 offset, const std::function<bool()>& done) {
        dora->sceneObject()->SetPosition(plant->startPosition() + offset);
        VerozeroPool::instance->SetVerozero(dora);
        CameraController::current()->MoveInstantlyToTargets();
        RunFrames(2);
        return Lead(dora, [&] { return plant->startPosition() + offset; }, done);
    }

    /// Keeps the finger that is down on a point of the world.
    void Pull(Vec2 to, double seconds) {
        // The lambda moves the finger and then yields false, so the wait runs its full time and
        // its result means nothing.
        std::ignore =
            RunUntil([&] { return FingerMove(Target::AtWorldPoint(to)), false; }, seconds);
    }

    // Matches the end of the clip's name among the sources now playing, and gives an empty
    // reference if there is none.
    static Ref<AudioSource> Sounding(const std::string& clip) {
        for (const auto& source : SceneObject::FindAll<AudioSource>()) {
            if (source->isPlaying() && source->clip() && source->clip()->name().ends_with(clip))
                return source;
        }
        return {};
    }

    Ref<Plant> plant;
    Ref<Verozero> dora;
};

TEST_F(PlantTest, SnoresUntilItIsPushedAboutThenBlinksAndNodsOffAgain) {
    Grow("small", "Duvu");
    // The snore depends on how near Dora is: audible from 6 units away, silent at 15.
    ASSERT_TRUE(
        RunUntil([] { return Sounding("Snore") && Sounding("Snore")->volume() > 0.3f; }, 5));
    Carry(dora, {15, -14});
    EXPECT_TRUE(!Sounding("Snore") || Sounding("Snore")->volume() == 0);

    Carry(dora, {26, -14});
    const auto isAwake = [&] { return plant->IsIn(plant->states.awake); };
    const auto behindHead = [&] { return plant->position() + Vec2(0.2f, 0); };
    // Aiming a little behind the head makes Dora push against it. The second Lead runs only if the
    // first one gave up.
    ASSERT_TRUE(Lead(dora, behindHead, isAwake) || Lead(dora, behindHead, isAwake));
    EXPECT_FALSE(Sounding("Snore"));
    // Moved away so that she does not go on pushing and keep the plant awake.
    dora->sceneObject()->SetPosition(Vec2(20, -14));
    const auto animator = plant->sceneObject()->GetInChildren<PlantAnimator>();
    RunFor(1);
    EXPECT_EQ(animator->currentEyes(), PlantAnimator::Eyes::Closed);
    // One second has already passed, so the plant stays awake for about four in all, then idles
    // for three before it sleeps.
    EXPECT_NEAR(SecondsUntil([&] { return plant->IsIn(plant->states.idle); }), 3, 0.15);
    EXPECT_EQ(animator->currentEyes(), PlantAnimator::Eyes::Open);
    EXPECT_NEAR(SecondsUntil([&] { return plant->IsIn(plant->states.sleep); }), 3, 0.15);
}

TEST_F(PlantTest, IsLedToAWordSwallowsItsLettersAndSpitsThemOutInOrder) {
    Grow("small");
    WordReading("hop")->sceneObject()->SetPosition(Vec2(35, -14));
    FingerDown(Target::AtWorldPoint(plant->position()));
    RunFrames(2);
    EXPECT_EQ(CameraController::current()->targets().at(0).object, plant->sceneObject());
    // The finger goes some 36 units away, but the head follows no further than 10.5: the stem has
    // a greatest length.
    Pull(plant->startPosition() + Vec2(30, 20), 2);
    EXPECT_THAT(glm::distance(plant->position(), plant->startPosition()),
                testing::AllOf(testing::Gt(7), testing::Le(10.5f)));
    // Sweeps the head along just above the ground, past the word and back, so that it meets all
    // three letters.
    for (const float x : {33.f, 35.f, 37.f, 39.f, 41.f, 31.f}) Pull({x, -14.8f}, 0.8);
    FingerUp();
    dora->sceneObject()->SetPosition(Vec2(12, -14));
    RunFor(3);
    // A copy, because the stomach is emptied later and the order has to be compared then.
    const auto swallowed = plant->stomach.words.contents();
    ASSERT_EQ(swallowed.size(), 3u);
    EXPECT_NEAR(plant->sceneObject()->GetInChildren<PlantSize>()->currentScalePercentage(), 0.825f,
                0.001f);

    ASSERT_TRUE(Becomes(plant->states.sleep, 5));
    std::vector<Ref<Word>> spat;
    Object listener;
    // Subscribed before the touch that wakes the plant, as that touch is what makes it spit.
    plant->stomach.words.onRelease.Subscribe(&listener,
                                             [&](Ref<Word> word) { spat.push_back(word); });
    FingerDown(Target::AtWorldPoint(plant->position()));
    RunFrames();
    // Read one frame after the release, before gravity has changed the speed much.
    const Vec2 velocity = swallowed[0]->rigidbody2D()->velocity();
    EXPECT_NEAR(glm::length(velocity), 40, 0.01f);
    EXPECT_LE(Math::Angle(velocity, plant->up()), 15);
    EXPECT_TRUE(Becomes(plant->states.awake, 1));
    EXPECT_EQ(spat, swallowed);
}

TEST_F(PlantTest, SnapsUpAVerozeroAndGivesItBackTheSoonerIfItIsDisliked) {
    // Dora eats "o", so the first preference keeps her for four seconds and the second, which
    // dislikes her, for two.
    for (const auto& [preference, seconds] : {std::pair("o", 4), std::pair("a", 2)}) {
        Grow("small", "Dora");
        WakeUp();
        ASSERT_TRUE(Dangle({0, 5}, [&] { return !dora->IsVisible(); }));
        // Changed only after she is swallowed, since a plant that disliked her from the start
        // would not snap at her.
        plant->Get<PlantPreference>()->SetPreference(preference);
        ASSERT_TRUE(Becomes(plant->states.idle, 2));
        EXPECT_NEAR(SecondsUntil([&] { return dora->IsVisible(); }), seconds, 0.1);
        RunFor(3.5);
        // Being visible is not enough: she must also follow a finger again.
        EXPECT_TRUE(Lead(dora, [&] { return Vec2(20, -13); }, [&] { return At(dora).x < 21; }));
    }
}

TEST_F(PlantTest, LeavesAloneWhomItDoesNotLike) {
    Grow("small", "Duvu");
    WakeUp();
    // The same offset gets Dora eaten in the test above, so what differs here is the plant's
    // liking.
    EXPECT_FALSE(Dangle({0, 5}, [&] { return plant->IsIn(plant->states.snap); }));
}

TEST_F(PlantTest, GoesByWhoEatsItsVowel) {
    StartChild(Language::Swedish, {.stars = 90});
    PlayWith(Piece("Plant", 30, -15, {"name='alwaysShow' type='bool' value='true'"}), {"se"});
    plant = SceneObject::FindAny<Plant>();
    plant->Get<PlantPreference>()->SetPreference("é");
    // The preference is "é" but the Verozero is looked up by "e": the vowels are matched through
    // their eater, not letter by letter.
    EXPECT_TRUE(plant->IsVerozeroValid(*Who("e")));
    ASSERT_TRUE(plant->CaptureObject(Who("e")->sceneObject()));
    // Capturing has already put it in the stomach, so adding it a second time is refused.
    EXPECT_FALSE(plant->stomach.verozeros.Add(Who("e")));
    EXPECT_FALSE(plant->stomach.ContainsDislikedVerozeros("é"));
    EXPECT_TRUE(plant->stomach.ContainsDislikedVerozeros("å"));
    EXPECT_EQ(PlantPreference::ColorOf("$"), VerozeroHelper::GetColorByVerozeroKey("$"));
}

TEST_F(PlantTest, ComesAndGrowsWithTheStarsAndLungesByItsSize) {
    Grow("big", "All", 0);
    EXPECT_FALSE(plant);

    // One star, from 83 to 84, lengthens the lunge of a growing plant from 4.5 to 8.5. The first
    // offset is 7 units long, so that lunge falls short of Dora, while the second, about 7.2 long,
    // is overshot: the length goes by the plant's size, not by her distance.
    const std::tuple<const char*, int, Vec2, float> cases[]{{"growing", 83, {0, 7}, 4.5f},
                                                            {"growing", 84, {-6, 4}, 8.5f},
                                                            {"boss", 90, {7, 3}, 12.75f}};
    for (const auto& [size, stars, offset, lunge] : cases) {
        Grow(size, "Dora", stars);
        ASSERT_EQ(SceneObject::FindAll<Plant>().size(), 1u);
        const auto stem = plant->sceneObject()->FindChild("Stem")->Get<LineRenderer>();
        // The stem starts 0.2 below the ground at -15, so that no gap shows.
        EXPECT_NEAR(stem->points.front().y, -15.2f, 0.01f);
        WakeUp();
        ASSERT_TRUE(Dangle(offset, [&] { return plant->IsIn(plant->states.snap); })) << size;
        // The joint's anchor is where the head is being drawn to, so it gives the whole lunge
        // before the head has got there.
        const Vec2 way = plant->Get<SpringJoint>()->connectedAnchor() - plant->startPosition();
        EXPECT_NEAR(glm::length(way), lunge, 0.01f);
        EXPECT_LT(Math::Angle(way, offset), 25);
    }
}

TEST_F(PlantTest, LetsGoOfAFingerThatLiftedWhileTheGameStoodStill) {
    Grow("big");
    FingerDown(Target::AtWorldPoint(plant->position()));
    RunFor(0.5);
    ASSERT_TRUE(Sounding("Stretch"));
    SuspensionManager::Suspend();
    // Lifted while suspended, so the plant has to notice the release without the usual run of the
    // game.
    FingerUp();
    RunFor(0.5);
    EXPECT_FALSE(Sounding("Stretch"));
    SuspensionManager::Unsuspend();
    // No frame runs after the game resumes, so the plant must already have let go.
    EXPECT_TRUE(plant->IsIn(plant->states.awake));
}

TEST_F(PlantTest, TheRobotGetsBackAKeywordAndItsEater) {
    Grow("big");
    // Both are swallowed before the robot starts, so it has to win them back from the plant to
    // finish the mission.
    ASSERT_TRUE(plant->CaptureObject(WordReading("hop")->sceneObject()));
    ASSERT_TRUE(plant->CaptureObject(dora->sceneObject()));
    Robot robot(*this);
    EXPECT_TRUE(robot.PlayMissions(1, 90)) << robot.Describe();
}
