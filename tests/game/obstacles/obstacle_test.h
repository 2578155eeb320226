/*
 * Builds a level from XML text rather than from a map file, so that a test can place just the
 * pieces it needs. A test joins the results of Piece into one string and hands it to PlayWith,
 * which opens the scene, lets it run and notes the coins. The lock helpers and coins() work on
 * that running scene, so they come after PlayWith.
 */
#pragma once

#include "game/flow/levels/level_scene.h"
#include "game/foundation/mission.h"
#include "game/level/builder/level_builder.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/progress/score_manager.h"
#include "game/locks/lock_manager.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/save_manager.h"
#include "platform/scene/tiled_map.h"
#include "tests/game/level/level_test.h"
#include "tests/harness/robot/robot.h"
#include "tests/harness/robot/skills.h"

/// Plays a flat level, whose ground is at y = -15, with the given pieces in it. The first Verozero
/// lands at about x = 11.
class ObstacleTest : public LevelTest {
protected:
    ObstacleTest() { keepObstacles = true; }

    // Put as raw XML into the goal's properties when PlayWith builds the map, so it has to be set
    // before that call.
    std::string goalProperties;

    void PlayWith(const std::string& pieces, const std::vector<std::string>& keywords = {"hop"},
                  int seed = 1) {
        const auto mission = MissionWith(keywords);
        mission->debugSeed = seed;
        mission->crystalConsonant = "m";
        ChooseMission(levelName, mission);
        std::string objects = R"(
            <object type="Ground" x="0" y="1500" width="9000" height="400"/>
            <object type="Start" x="900" y="1000"/>
            <object type="Goal" x="8400" y="1350"><properties>)" +
                              goalProperties + R"(</properties></object>
            <object type="Word" x="6000" y="1360"/> <object type="Word" x="7000" y="1360"/>)" +
                              pieces;
        // Numbers the objects from 1. Stepping over the eight characters of the tag's opening
        // before inserting makes the next search start behind it, so no tag is found twice.
        for (std::size_t at = 0, id = 1; (at = objects.find("<object ", at)) != objects.npos; id++)
            objects.insert(at += 8, fmt::format("id=\"{}\" ", id));
        const std::string map = R"(<map orientation="orthogonal" width="90" height="19"
            tilewidth="100" tileheight="100"><objectgroup>)" +
                                objects + "</objectgroup></map>";
        OpenScene([=] { BuildLevelScene(*mission->level, TiledMap::Parse(map, "test.tmx")); });
        RunFor(6);
        // Read after the six seconds of play, so coins() starts at nought again with each
        // PlayWith.
        coinsBefore_ = ScoreManager::GetCurrentNumberOfCoins();
    }

    /// A piece at a point, in world units, with properties as `name="kind" value="swing"`.
    static std::string Piece(const char* type, float x, float y,
                             const std::vector<std::string>& properties = {}) {
        // The map counts in pixels with y downwards, a hundred to the unit: (30, -15) becomes x
        // 3000, y 1500.
        std::string text =
            fmt::format(R"(<object type="{}" x="{}" y="{}"><properties>)", type, x * 100, y * -100);
        for (const std::string& property : properties) text += "<property " + property + "/>";
        return text + "</properties></object>";
    }

    int coins() const { return ScoreManager::GetCurrentNumberOfCoins() - coinsBefore_; }

    // A failed ASSERT leaves this helper but not the test that called it.
    void OpenLock(const Target& target) {
        Tap(target);
        ASSERT_TRUE(LockManager::isLockShowing());
        RunFor(2);
    }

    void SolveShownLock() {
        Robot robot(*this);
        // The bound of 600 rounds keeps a lock that stays open from hanging the test; the
        // assertion below then fails.
        for (int i = 0; i < 600 && LockManager::isLockShowing(); i++) {
            SolveLock(robot);
            RunFrames();
        }
        ASSERT_FALSE(LockManager::isLockShowing());
    }

private:
    int coinsBefore_ = 0;
};
