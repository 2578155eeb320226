/*
 * Plays the bubble obstacle, in which two halves of a word are dragged together, and checks the
 * speech, coins and saved results that follow. The fixture fills the profile's progress with coded
 * words before it starts the level, because the spawner draws its words from there. Tests then
 * find a half by its text, push it against its partner and run the clock through the animations.
 * One test calls the word selection directly, and another walks through a real level to watch
 * where the bubbles float.
 */
#include "game/level/progress/level_progress_tracker.h"
#include "game/obstacles/bubbles/bubble_object.h"
#include "game/obstacles/bubbles/bubble_spawner.h"
#include "platform/physics/collider.h"
#include "platform/physics/soft_body_renderer.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "tests/game/obstacles/obstacle_test.h"

namespace {

class BubblesTest : public ObstacleTest {
protected:
    /// With room for two words, and a point to spare.
    void PlayWithWords(const std::vector<std::string>& coded) {
        MissionWith();
        auto& progress = SaveManager::currentProfile()->curriculum.bubbleProgress;
        progress.clear();
        // The hyphen parts the two halves. The length is given as 3 whatever the word, so pass
        // three-letter words here.
        for (const std::string& word : coded) progress.emplace_back(word, 3, Language::US_English);
        PlayWith(R"(<object type="Bubbles">
            <polyline points="1900,900 1100,900 1200,700 2000,700 3000,700"/></object>)");
    }

    // Gives null when no such bubble exists, which the tests also use to see that a half has gone.
    static Ref<BubbleObject> Half(const std::string& text) {
        const auto object = SceneObject::Find("bubble:" + text);
        return object ? object->Get<BubbleObject>() : nullptr;
    }

    /// Drags it to the right until it sticks.
    void Bump(const Ref<BubbleObject>& half) {
        FingerDown(half);
        RunFrames();
        ASSERT_TRUE(RunUntil(
            [&] {
                // The goal is worked out anew from where the half is now, so the finger stays 1.5
                // ahead and keeps pulling until it sticks.
                FingerMove(Target::AtWorldPoint(At(half) + Vec2(1.5f, 0)));
                return !half->isFree();
            },
            4));
        FingerUp();
    }

    /// The names of effects have underscores.
    static std::string LastSaid() {
        for (const auto& sound : AudioOutput::history() | std::views::reverse) {
            if (!Strings::Contains(sound.clip, "_")) return sound.clip;
        }
        return "";
    }
};

TEST_F(BubblesTest, HalvesInReadingOrderFormAWordAndBringTheNext) {
    PlayWithWords({"d-og", "h-op", "t-op"});
    ASSERT_EQ(SceneObject::FindAll<BubbleObject>().size(), 2);
    EXPECT_TRUE(SceneObject::Find("Drag Hint"));
    Tap(Half("og"));
    EXPECT_EQ(LastSaid(), "og");

    Bump(Half("d"));
    RunFor(0.4);
    EXPECT_EQ(coins(), 0);
    RunFor(0.2);
    EXPECT_EQ(coins(), 5);
    EXPECT_EQ(LastSaid(), "dog");
    EXPECT_FALSE(Half("d") || SceneObject::Find("Drag Hint"));
    // Taken now for the end of the test, where the finished word must still be one that can be
    // split.
    const auto word = SceneObject::Find("dog (Word)")->Get<Word>();
    RunFor(2.2);
    // At 2.8 s after the halves stick the next one is still held; at 3.2 s it must be free.
    EXPECT_FALSE(Half("h")->isFree());
    RunFor(0.4);
    EXPECT_TRUE(Half("h")->isFree());

    RunFor(1);
    Bump(Half("h"));
    RunFor(1);
    // Two words fill the room there is, so all is complete although the third was never played.
    EXPECT_TRUE(LevelProgressTracker::allBubblesComplete());
    EXPECT_EQ(SaveManager::currentProfile()->curriculum.bubbleProgress[1].numberOfTimesSolved, 1);
    EXPECT_TRUE(Robot(*this).Lead(
        Who("o"), [&] { return At(word); }, [&] { return word->hasBeenSplit(); }));
}

TEST_F(BubblesTest, HalvesInTheWrongOrderAreReadAsTheyStoodAndFlyApart) {
    PlayWithWords({"d-og"});
    const auto d = Half("d"), og = Half("og");
    // Puts the second half to the left of the first, so that dragging it rightwards joins them as
    // "og" and "d".
    og->sceneObject()->SetPosition(Vec2(4, -9));
    RunFrames(2);
    Bump(og);
    RunFor(0.6);
    EXPECT_EQ(LastSaid(), "og");
    EXPECT_TRUE(RunUntil([&] { return !d->jellyBubbleRenderer->isEnabled(); }, 0.3));
    RunFor(1);
    EXPECT_EQ(LastSaid(), "d");
    EXPECT_GT(At(d).x - At(og).x, 6);
    RunFor(1.5);
    EXPECT_FALSE(d->isFree() || og->isFree());
    RunFor(0.6);
    EXPECT_TRUE(d->isFree() && og->isFree());
    EXPECT_EQ(coins(), 0);
    // The wrong join earns nothing but is still counted as an attempt.
    EXPECT_EQ(SaveManager::currentProfile()->curriculum.bubbleResults.at(0)->attempts, 1);

    Robot robot(*this);
    robot.thorough = true;
    // The reference turns false once its bubble is gone, so this shows that the pair can still be
    // solved after flying apart.
    EXPECT_TRUE(robot.PlayUntil([&] { return !d; }, 200)) << robot.Describe();
}

TEST_F(BubblesTest, ShortNewWordsWithTheLevelsVowelsComeFirst) {
    std::vector<BubblePair> progress;
    for (const auto& [word, length] :
         {std::pair("g-o", 2), {"* s-pot", 4}, {"c-at", 3}, {"d-og", 3}})
        progress.emplace_back(word, length, Language::US_English);
    progress[0].numberOfTimesSolved = 1;
    const auto words = BubbleSpawner::FindBubblesToSpawn(progress, 5, {"o"});
    ASSERT_EQ(words.size(), 3);
    // "cat" lacks the vowel "o" and is left out, so three come back though five were asked for.
    // Unsolved words lead, the shorter first: "dog", then "spot". "go" is shortest but already
    // solved, so it comes last.
    EXPECT_EQ(words[0].word + " " + words[1].word + " " + words[2].word, "dog spot go");
    // The star before "s-pot" sets this flag and is no part of the word.
    EXPECT_TRUE(words[1].mergeBothWays);
}

}  // namespace
namespace {

TEST_F(BubblesTest, MossyHollowsBubblesFloatInViewAndNeverUnderTheStarBar) {
    Screen::Resize(960, 720);
    StartLevel(*this, "Mossy Hollow", MissionWith());
    const Rect screen({}, Screen::size());
    const Rect bar = Target("Progress").ScreenRect();
    bool under = false, seen = false;
    const auto look = [&] {
        for (const auto& bubble : SceneObject::FindAll<BubbleObject>()) {
            // The bounds are in world units, so both corners go through the camera before they are
            // compared with the bar, which is in screen pixels.
            const Rect area = bubble->sceneObject()->FindChild("touch")->Get<Collider>()->bounds();
            const Rect shown{Camera::main()->WorldToScreen({area.min, 0}),
                             Camera::main()->WorldToScreen({area.max, 0})};
            // Once set, both flags stay set, so an overlap in a single frame is enough to fail the
            // test at the end.
            under |= shown.Overlaps(bar);
            seen |= screen.Contains(shown.min) && screen.Contains(shown.max);
        }
    };
    // Along the ground below the first pair, and up onto the ledge beside it.
    const auto verozero = VerozeroPool::instance->currentVerozero;
    for (const Vec2 goal : {Vec2(9, -20.5f), Vec2(17, -21.5f), Vec2(21, -14), Vec2(28, -14)}) {
        EXPECT_TRUE(Robot(*this).Lead(
            verozero, [&] { return goal; },
            [&] {
                // Looks at every check of the goal, so the bubbles are watched all along the way
                // and not just at the stops.
                look();
                return glm::distance(At(verozero), goal) < 1;
            }));
        if (goal.x == 9) EXPECT_TRUE(seen) << "From the start the bubbles are out of view";
    }
    EXPECT_FALSE(under) << "A bubble slid under the star bar";
}

}  // namespace
