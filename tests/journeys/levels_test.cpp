#include <algorithm>

#include "game/flow/levels/level.h"
#include "game/flow/levels/level_catalogue.h"
#include "tests/harness/app_test.h"
#include "tests/harness/child.h"
#include "tests/harness/level_start.h"
#include "tests/harness/robot/robot.h"

namespace {

constexpr int firstLevel = 15;
constexpr int lastLevel = 66;

class EveryLevel : public AppTest, public testing::WithParamInterface<int> {};

TEST_P(EveryLevel, TheRobotFinishesItWithThreeDifferentMissions) {
    const auto level =
        *std::ranges::find(LevelCatalogue::levels(), GetParam(), &Level::buildOrderIndex);
    const std::vector<std::vector<std::string>> missions =
        level->kind == Level::Kind::Tutorial
            ? std::vector<std::vector<std::string>>{{"hop"}, {"big"}, {"flat"}}
            : std::vector<std::vector<std::string>>{
                  {"hop", "flat", "big"}, {"next", "sun"}, {"friends"}};
    // With enough stars to meet the plants.
    StartChild(Language::US_English, {.stars = level->kind == Level::Kind::Tutorial ? 0 : 90});
    Robot robot(*this);
    for (const auto& keywords : missions) {
        StartLevel(*this, level->sceneName, MissionWith(keywords));
        ASSERT_TRUE(robot.PlayMissions(1, 400)) << keywords[0] << ": " << robot.Describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(firstLevel, lastLevel + 1),
                         testing::PrintToStringParamName());

}  // namespace
