/*
 * Plays a new profile from the first launch through one won level, then starts the app again and
 * checks that the map and the gold are still there. In the level, Carry drags the Verozero to the
 * keyword and then to the goal, in that order because the second drag can end the level only with
 * the keywords found. The same map check runs before and after the restart, so both states are
 * held to one standard.
 */
#include "game/flow/interface/mission_complete_screen.h"
#include "game/flow/map/map_manager.h"
#include "game/flow/map/words/map_word_manager.h"
#include "game/flow/missions/mission_button.h"
#include "game/foundation/mission.h"
#include "game/level/goal/goal.h"
#include "game/level/progress/score_manager.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/level/words/word.h"
#include "game/save/profile.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/render/camera.h"
#include "tests/journeys/new_child.h"

namespace {

class FirstMission : public NewChildTest {
protected:
    /// Carries the Verozero high over everything, and brings it down on a point.
    [[nodiscard]] bool Carry(const std::function<Vec2()>& goal, const std::function<bool()>& done) {
        const auto body = VerozeroPool::instance->currentVerozero->sceneObject();
        FingerDown(body);
        RunFrames();
        const bool happened = RunUntil(
            [&] {
                // Asked before goal(), which may read an object that success removes: once the
                // keyword is gone, done() is true and goal() is not called.
                if (done()) return true;
                const Vec2 at = body->position2D();
                // With the body at x = 0 and the goal at (6, 1), the aim is (6, 5.5) until x is
                // within 0.3 of 6, and then (6, 1) itself.
                const Vec2 aim = goal() + Vec2(0, std::abs(goal().x - at.x) > 0.3f ? 4.5f : 0);
                // The step starts from the body, not from the finger's last place, so the finger
                // does not run further ahead when something holds the body up.
                FingerMove(Target::AtWorldPoint(Math::MoveTowards(at, aim, 1.5f)));
                return false;
            },
            40);
        FingerUp();
        RunFor(1);
        return happened;
    }

    /// Whether the tutorial's pointing hand is shown on this button.
    static bool Points(const Ref<SceneObject>& button) {
        // A button without the child counts as not pointed at, and so does a hand whose parent is
        // hidden.
        const auto hand = button->FindChild("Touch Indicator");
        return hand && hand->activeInHierarchy();
    }

    static void ExpectMapAfterOneWin() {
        EXPECT_EQ(SceneObject::FindAll<MissionButton>().size(), 1u);
        EXPECT_EQ(MapWordManager::instance->GetAllMapWordButtonObjects().size(), 1u);
        EXPECT_EQ(SaveManager::currentProfile()->map.missionsOnMap.tutorialProgressIndex, 1);
    }
};

TEST_F(FirstMission, ANewChildEscapesWinsALevelAndFindsItAllThereAfterARestart) {
    Launch();
    PickLanguage("US_English");
    PressPlay();
    Escape();
    RunFor(4);
    const auto pipes = SceneObject::FindAll<MissionButton>();
    ASSERT_EQ(pipes.size(), 1u);
    EXPECT_TRUE(pipes[0]->touchIndicator->activeInHierarchy());

    Tap(pipes[0]);
    ASSERT_TRUE(Reaches(Location::Level));
    RunFor(7);
    EXPECT_FALSE(Target::Find("Back Button"));
    Ref<Word> keyword;
    for (const auto& word : SceneObject::FindAll<Word>()) {
        if (word->IsKeyword()) keyword = word;
    }
    ASSERT_TRUE(Carry([&] { return keyword->sceneObject()->position2D(); },
                      [&] { return !keyword || Goal::instance->allKeywordsFound; }));
    // For a goal at (20, 2) the Verozero comes in at (18.5, 6.5) and is lowered to (18.5, 2),
    // beside the goal.
    ASSERT_TRUE(Carry([] { return Goal::instance->sceneObject()->position2D() - Vec2(1.5f, 0); },
                      [] { return Goal::instance->levelHasEnded; }));
    ASSERT_TRUE(RunUntil(MissionCompleteScreen::isShowing));
    ASSERT_TRUE(Reaches(Location::Map));
    RunFor(8);
    ExpectMapAfterOneWin();
    // The word that floats in the sea is the next step, and the hand points at it alone.
    const auto words = MapWordManager::instance->GetAllMapWordButtonObjects();
    ASSERT_EQ(words.size(), 1u);
    EXPECT_TRUE(Points(words[0]));
    EXPECT_FALSE(Points(SceneObject::FindAll<MissionButton>()[0]->sceneObject()));
    const int gold = SaveManager::currentProfile()->game.goldCoins;
    // Without this, two zeros would pass the comparison after the restart.
    EXPECT_GT(gold, 0);

    StartApp();
    Launch();
    // No language is picked and no escape played this time: the saved profile alone must lead from
    // the boot to the map.
    ASSERT_TRUE(Reaches("BootScene"));
    ASSERT_TRUE(Reaches("MapScene"));
    RunFor(4);
    ExpectMapAfterOneWin();
    EXPECT_EQ(SaveManager::currentProfile()->game.goldCoins, gold);
}

}  // namespace
