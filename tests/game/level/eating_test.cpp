/*
 * Plays out what happens when a Verozero meets words and loose letters: splitting, refusing,
 * chewing, reading aloud, and letters that right themselves. A test starts a level with Play, and
 * many then set a word and a Verozero side by side with Serve and let a held finger do the
 * touching through Lead or Eat. Results are read from the scene and the sound history after a
 * stretch of played time, so the seconds given to RunFor are part of what is tested.
 */
#include "game/foundation/suspension/suspension_manager.h"
#include "game/foundation/verozero_helper.h"
#include "platform/render/sprite_renderer.h"
#include "tests/game/level/level_test.h"

using testing::ElementsAre;
using EatingTest = LevelTest;
using Mood = VerozeroPicture::Mood;

TEST_F(EatingTest, AWordFallsIntoLettersAndThoseThatNobodyEatsPuffAwayInTurn) {
    Play({"brag"});
    const auto word = Serve("brag", Who("a"));
    const Vec2 place = At(word);
    // The finger is kept 0.4 to the right of wherever the Verozero is now, so it is drawn on from
    // the left until it meets the word.
    ASSERT_TRUE(Lead(
        Who("a"), [&] { return At(Who("a")) + Vec2(0.4f, 0); },
        [&] { return word->hasBeenSplit(); }));
    // Each letter is measured from the one before it. Starting 3 left of the middle gives ideal
    // places of -1.8, -0.6, 0.6 and 1.8, four letters centred on where the word lay, and each gap
    // may be off by 0.5.
    float x = place.x - 3;
    for (const char* letter : {"b", "r", "a", "g"}) {
        EXPECT_THAT(At(WordReading(letter)).x - x, testing::FloatNear(1.2f, 0.5f)) << letter;
        x = At(WordReading(letter)).x;
    }

    // Suspended time must not count for the letters: if these 10 seconds did, b would be gone
    // before the next 19.9 are over. Instead b and r are gone by 20.2, and g within the second
    // after that.
    SuspensionManager::Suspend();
    RunFor(10);
    SuspensionManager::Unsuspend();
    RunFor(19.9);
    EXPECT_TRUE(WordReading("b"));
    RunFor(0.3);
    EXPECT_FALSE(WordReading("b") || WordReading("r"));
    EXPECT_TRUE(WordReading("g"));
    RunFor(1);
    EXPECT_FALSE(WordReading("g"));
    EXPECT_TRUE(WordReading("a"));
}

TEST_F(EatingTest, AWordForSomebodyElseIsRefusedAndShowsWhomItIsFor) {
    Play({"dog", "cat"});
    const auto word = Serve("cat", Who("o"));
    ASSERT_TRUE(Lead(Who("o"), [&] { return At(word); }, [&] { return word->hasColorBoxes(); }));
    RunFrames();
    EXPECT_EQ(Who("o")->picture->mood(), Mood::Refusing);
    EXPECT_FALSE(word->hasBeenSplit());
    const auto boxes = word->sceneObject()->GetAllInChildren<SpriteRenderer>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->color(), VerozeroHelper::GetColorByVerozeroKey("a"));
    RunFor(2);
    EXPECT_EQ(Who("o")->picture->mood(), Mood::Calm);
}

TEST_F(EatingTest, AKeywordIsChewedReadAloudAndReadAgainFromItsBubble) {
    Play({"dog", "fox"});
    const auto dora = Who("o");
    Eat("dog", dora);
    EXPECT_EQ(dora->picture->mood(), Mood::Chewing);
    EXPECT_THAT(BubblesOf(dora), ElementsAre("dog"));
    EXPECT_EQ(TimesHeard("dog"), 1);
    RunFor(3);
    EXPECT_EQ(dora->picture->mood(), Mood::Calm);

    Eat("fox", dora);
    RunFor(3);
    EXPECT_THAT(BubblesOf(dora), ElementsAre("dog", "fox"));
    EXPECT_EQ(TimesHeard("dog"), 1);
    Tap("dog (Bubble)");
    EXPECT_EQ(TimesHeard("dog"), 2);
}

TEST_F(EatingTest, ThreeLettersAtOnceMakeWindButTwoDoNot) {
    Play({"dog"});
    for (const int count : {2, 3}) {
        int served = 0;
        for (const auto& word : SceneObject::FindAll<Word>()) {
            if (word->numberOfLetters() == 1 && served++ < count)
                word->sceneObject()->SetPosition(At(Who("o")));
        }
        RunFor(4);
        // The history runs on from round to round, so this is a running total: 2 - 2 = 0 after two
        // letters, 3 - 2 = 1 after three.
        EXPECT_EQ(TimesHeard("Game_VerozeroFarts"), count - 2);
    }
}

TEST_F(EatingTest, ALetterOnItsHeadRightsItself) {
    Play({"sun"});
    const auto letter = WordManager::instance->vowelsInScene().front()->sceneObject();
    letter->SetPosition(Vec2(20, -20));
    letter->SetAngle(180);
    RunFor(4);
    EXPECT_NEAR(Math::DeltaAngle(0, letter->angle()), 0, 15);
}

TEST_F(EatingTest, ALetterThatFallsBackWheneverItIsUpGivesUpUntilItHasStood) {
    Play({"sun"});
    const auto letter = WordManager::instance->vowelsInScene().front()->sceneObject();
    letter->SetPosition(Vec2(20, -20));
    RunFor(2);
    const auto lean = [&] { return glm::abs(Math::DeltaAngle(0, letter->angle())); };
    // As a heap would push it back.
    for (int i = 0; i < 8; ++i) {
        letter->SetAngle(90);
        RunFor(0.5);
    }
    // The same fall as the eight before, but now left alone for 2 seconds, and the letter must
    // still lie.
    letter->SetAngle(90);
    RunFor(2);
    EXPECT_GT(lean(), 50);

    letter->SetAngle(0);
    RunFor(2);
    letter->SetAngle(90);
    RunFor(2);
    EXPECT_LT(lean(), 15);
}

// Let go above a word, a walker lands on it; the word falls into letters under it, and it comes
// to rest on the tallest of them, with the vowel beside or below it: resting there, it eats it.
TEST_F(EatingTest, AVerozeroLetGoAboveAWordEatsTheVowelThatItComesToRestBy) {
    const std::pair<const char*, const char*> cases[]{{"o", "dog"}, {"a", "cat"}};
    for (const auto& [key, keyword] : cases) {
        for (const float offset : {-1.f, -0.5f, 0.5f}) {
            SCOPED_TRACE(fmt::format("{} at {}", keyword, offset));
            Play({"dog", "cat"});
            const auto verozero = Who(key);
            const auto word = Serve(keyword, verozero);
            const Vec2 above = At(word) + Vec2(offset, 3);
            // Up first, and then across, so as not to brush the word on the way.
            ASSERT_TRUE(Lead(
                verozero,
                [&] {
                    return At(verozero).y < above.y - 0.5f ? Vec2(At(verozero).x, above.y) : above;
                },
                [&] { return glm::distance(At(verozero), above) < 0.1f; }));
            EXPECT_FALSE(word->hasBeenSplit());
            // Both halves are needed: before the split no keyword may read just "o", so the second
            // could hold from the start.
            EXPECT_TRUE(RunUntil([&] { return word->hasBeenSplit() && !WordReading(key); }, 3));
        }
    }
}
