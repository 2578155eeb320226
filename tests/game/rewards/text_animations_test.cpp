/*
 * Checks that the golden shine crosses a word from the top left to the bottom right and ends for
 * good on Deactivate.
 */
#include "game/rewards/text/text_animations.h"

#include "platform/ui/widgets/elements.h"
#include "tests/harness/app_test.h"

using GoldenWord = AppTest;

TEST_F(GoldenWord, ShinesFromCornerToCornerUntilItIsDeactivated) {
    const auto word = AddLabel(CreateCanvas("Page"), "Word", {}, {.text = "sun"});
    const auto animation = word->sceneObject()->Add<PuzzleWordGoldenAnimation>();
    animation->Init(word);
    animation->Activate();
    const Color gold = word->style().gradient->topLeft;

    ASSERT_TRUE(RunUntil([&] { return word->style().gradient->topLeft.b > 0.9f; }, 5.5));
    EXPECT_EQ(word->style().gradient->bottomRight, gold);
    ASSERT_TRUE(RunUntil([&] { return word->style().gradient->bottomRight.b > 0.9f; }, 0.3));

    // The second Activate must have no effect: 6 seconds outlast the 5.5 allowed for the first
    // shine.
    animation->Deactivate();
    animation->Activate();
    RunFor(6);
    EXPECT_FALSE(word->style().gradient);
    EXPECT_EQ(word->color(), Theme::ink);
}
