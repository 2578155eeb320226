/*
 * Plays the start of the game once per language: launch, pick the language by its enum name, press
 * play, then let the robot earn seven stars. Afterwards the save must show a completed tutorial,
 * the log must hold no "Couldn't find", and no placeholder sound may have played.
 */
#include "game/foundation/language.h"
#include "game/save/profile.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "tests/harness/robot/robot.h"
#include "tests/journeys/new_child.h"
#include "tests/journeys/placeholder_ear.h"

namespace {

class EveryLanguage : public NewChildTest, public testing::WithParamInterface<Language> {};

TEST_P(EveryLanguage, ANewChildPlaysTheTutorialAndPutsItsWordsInTheBook) {
    // The ear counts from its making on, so it is made before Launch to hear the first scenes too.
    const PlaceholderEar ear;
    Launch();
    ASSERT_NO_FATAL_FAILURE(PickLanguage(EnumName(GetParam()).c_str()));
    ASSERT_NO_FATAL_FAILURE(PressPlay());

    Robot robot(*this);
    robot.thorough = true;
    const auto child = [] { return SaveManager::currentProfile(); };
    ASSERT_TRUE(robot.PlayUntil([&] { return child()->game.starsEarned == 7; }, 2400))
        << robot.Describe();
    EXPECT_TRUE(child()->map.missionsOnMap.hasCompletedTutorial());
    EXPECT_FALSE(Logged("Couldn't find"));
    EXPECT_EQ(ear.heard, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage, testing::ValuesIn(EnumValues<Language>()),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
