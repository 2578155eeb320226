/*
 * Plays the game from first launch to the trophy in two languages, one step of progress at a time.
 * Each turn of the loop notes the stars, then has the robot play until there are more or the
 * trophy is given. A short run ends early; a long one goes on to a few more missions and a check
 * of the house.
 */
#include <chrono>

#include "game/foundation/actor_index.h"
#include "game/foundation/language.h"
#include "game/save/profile.h"
#include "game/save/records/house_data.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "tests/harness/effort.h"
#include "tests/harness/robot/robot.h"
#include "tests/journeys/new_child.h"

namespace {

// The limit holds for each step of progress, not for the whole game, so a robot that is stuck is
// noticed after one star's time.
constexpr double secondsForAStar = 1200;
constexpr int starsOfAShortRun = 12;

class WholeGame : public NewChildTest, public testing::WithParamInterface<Language> {
protected:
    static Profile& Child() { return *SaveManager::currentProfile(); }
};

TEST_P(WholeGame, IsPlayedFromTheFirstStartToTheTrophyAndBeyond) {
    Launch();
    ASSERT_NO_FATAL_FAILURE(PickLanguage(EnumName(GetParam()).c_str()));
    ASSERT_NO_FATAL_FAILURE(PressPlay());

    Robot robot(*this);
    robot.thorough = true;
    const auto start = std::chrono::steady_clock::now();
    while (!Child().map.trophyGivenToTroll) {
        const int stars = Child().game.starsEarned;
        // A short run passes here with 12 stars or more, without reaching the checks after the
        // loop.
        if (stars >= starsOfAShortRun && !IsLongRun()) return;
        // The trophy counts as progress too, since it may come without another star.
        const auto hasGotOn = [&] {
            return Child().game.starsEarned > stars || Child().map.trophyGivenToTroll;
        };
        ASSERT_TRUE(robot.PlayUntil(hasGotOn, secondsForAStar))
            << stars << " stars. " << robot.Describe();
        // The long form takes a while, so it shows how far it has got.
        if (IsLongRun()) {
            const auto minutes = std::chrono::duration<double, std::ratio<60>>(
                std::chrono::steady_clock::now() - start);
            fmt::print("{} stars{} after {:.1f} minutes\n", Child().game.starsEarned,
                       Child().map.trophyGivenToTroll ? " and the trophy" : "", minutes.count());
            // Output to a file or a pipe is usually buffered, so without the flush the progress
            // would show late.
            std::fflush(stdout);
        }
    }
    EXPECT_TRUE(robot.PlayMissions(3)) << robot.Describe();
    EXPECT_GT(
        Child().houses.GetHouseProgressByActorIndex(ActorIndex::dora)->GetBoughtFromListCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, WholeGame,
                         testing::Values(Language::US_English, Language::Norwegian),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
