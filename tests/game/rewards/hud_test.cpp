/*
 * Plays short levels and checks what the star bar, the celebration sounds and the money counters
 * show. The first test reports found keywords straight to the score manager and runs the clock in
 * small steps, so that celebrations either finish or overlap. The second changes the counted
 * amounts and looks at whether each counter's holder is active. Both work through the game's
 * shared instances, so Play comes before anything else.
 */
#include "game/foundation/verozero_helper.h"
#include "game/level/builder/level_builder.h"
#include "game/level/progress/score_manager.h"
#include "game/rewards/hud/counters.h"
#include "game/rewards/hud/progress_bar_manager.h"
#include "game/rewards/hud/starbar.h"
#include "game/save/profile.h"
#include "game/save/records/book_word.h"
#include "game/save/save_manager.h"
#include "platform/ui/graphics/image.h"
#include "tests/game/level/level_test.h"

namespace {

class HudTest : public LevelTest {
protected:
    static void Find(std::size_t keyword, const char* finder) {
        ScoreManager::instance->RaportKeywordFound(*LevelBuilder::instance->FindKeyword(keyword),
                                                   finder);
    }
    // Slots with an inactive container are skipped, so a level with three words gives three
    // colours, in slot order.
    static std::vector<Color> StarColors() {
        std::vector<Color> colors;
        for (const Starbar::Slot& slot : Starbar::instance->slots) {
            if (slot.container->activeSelf()) colors.push_back(slot.star->color());
        }
        return colors;
    }
};

TEST_F(HudTest, KeywordStarsTakeTheFindersColoursAndEachCelebrationJudgesItsOwnEnd) {
    Play({"dog", "cat", "sun"});
    RunFor(2);
    const Color empty = Starbar::instance->defaultColor;
    EXPECT_EQ(StarColors(), std::vector(3, empty));
    EXPECT_EQ(TimesHeard("UI_HUD_Cheers") + TimesHeard("UI_HUD_NewWordFound"), 0);

    Find(0, "o");
    RunFor(1.1);
    EXPECT_EQ(TimesHeard("UI_HUD_NewWordFound"), 1);
    const auto colorOf = VerozeroHelper::GetColorByVerozeroKey;
    EXPECT_EQ(StarColors(), (std::vector{colorOf("o"), empty, empty}));

    // Two found within a second: both celebrations end with every star filled, so neither says
    // that a new word was found. The second cheer does not start over the first.
    Find(1, "u");
    RunFor(0.4);
    Find(2, "a");
    RunFor(1.1);
    // The counts run from the start of the test: this 1 is still the sound of the first find.
    EXPECT_EQ(TimesHeard("UI_HUD_NewWordFound"), 1);
    EXPECT_EQ(TimesHeard("UI_HUD_Cheers"), 1);
    EXPECT_EQ(StarColors(), (std::vector{colorOf("o"), colorOf("u"), colorOf("a")}));
}

TEST_F(HudTest, CountersHideWhileThereIsNothingToCount) {
    Play({"dog"});
    RunFor(1);
    const auto coins = ProgressBarManager::instance->coinCounter->Get<CoinCounterUI>();
    EXPECT_FALSE(coins->holder->activeSelf());
    // No time is run between the change and the check, so the holder has to follow the amount
    // within the call itself.
    ScoreManager::instance->AddPercivedCoins(1);
    EXPECT_TRUE(coins->holder->activeSelf());
    ScoreManager::instance->RemovePercivedCoins(1);
    EXPECT_FALSE(coins->holder->activeSelf());

    // Sacks show once the child has earned more than one sack's worth, whatever it holds now.
    const auto sacks = ProgressBarManager::instance->goldSackCounter->Get<GoldsackCounterUI>();
    // The two values lie on either side of the limit: 30 still hides the sacks and 31 is the first
    // to show them.
    for (const auto [revenue, shown] : {std::pair{30, false}, {31, true}}) {
        SaveManager::currentProfile()->game.lifetimeRevenue = revenue;
        sacks->UpdateCounter(0);
        EXPECT_EQ(sacks->holder->activeSelf(), shown) << revenue;
    }
}

}  // namespace
