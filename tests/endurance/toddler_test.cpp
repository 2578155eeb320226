/*
 * Pokes at the game at random from a range of scenes, then has a robot play one mission to show
 * that the game still works. Each test case is one scene, whose number also seeds the random
 * choices. Begin opens the scene, Toddler posts input and runs frames through the harness, and the
 * test starts the app again whenever the poking has quit it. All fingers are lifted before a
 * restart and before the robot takes over.
 */
#include <array>
#include <chrono>
#include <map>

#include "game/foundation/scenes/scene_id.h"
#include "game/foundation/scenes/scene_manager.h"
#include "platform/core/random.h"
#include "platform/render/screen.h"
#include "platform/runtime/application.h"
#include "platform/scene/scenes.h"
#include "tests/harness/app_test.h"
#include "tests/harness/child.h"
#include "tests/harness/effort.h"
#include "tests/harness/level_start.h"
#include "tests/harness/robot/robot.h"

namespace {

/// Has the device in both hands, and no idea what it is for.
class Toddler {
public:
    Toddler(Harness& harness, int seed) : harness_(harness), whim_(seed) {}

    void Act() {
        // One draw picks the act: 0 to 3 press Escape, 4 to 6 put the app away, 7 to 9 resize the
        // screen, 10 to 19 only wait, and the rest use a finger. A draw of 8 thus resizes, and 950
        // uses a finger other than the first.
        const int choice = whim_.Range(0, 1000);
        if (choice < 4) {
            harness_.PressKey(KeyCode::Escape);
        } else if (choice < 7) {
            PutAway();
        } else if (choice < 10) {
            const glm::ivec2 size = whim_.Pick(sizes);
            Screen::Resize(size.x, size.y);
        } else if (choice < 20) {
            harness_.RunFrames(whim_.Range(10, 90));
        } else {
            // Mostly with one finger, for most buttons do not heed a second one.
            UseFinger(choice < 900 ? 0 : whim_.Range(1, 3));
        }
        // Gives the app frames in which to take in what was just posted, before the next act.
        harness_.RunFrames(whim_.Range(1, 3));
    }

    // Clears the toddler's own record along with the input, so that the next touch is a new press
    // and not the drag or lift of a finger no longer down.
    void LetGo() {
        fingers_.clear();
        Input::PostReleaseAll();
        harness_.RunFrames();
    }

private:
    static constexpr std::array<glm::ivec2, 4> sizes{
        {{1280, 720}, {1024, 768}, {2560, 1080}, {400, 700}}};

    // The map holds just the fingers that are down. A finger not in it is pressed at a random
    // place. After that, finger 0 is lifted in about 6 of 10 turns and otherwise dragged, while
    // the others are lifted at their next turn.
    void UseFinger(int finger) {
        const auto down = fingers_.find(finger);
        if (down == fingers_.end()) {
            fingers_[finger] = Vec2(whim_.Value(), whim_.Value());
            Input::PostFingerDown(finger, fingers_[finger] * Screen::size());
        } else if (finger > 0 || whim_.Value() < 0.6f) {
            // The fraction is scaled by the size of the moment, so a finger held through a resize
            // keeps its relative place: 0.5 across is 640 at a width of 1280 and 200 at 400.
            Input::PostFingerUp(finger, down->second * Screen::size());
            fingers_.erase(down);
        } else {
            // Nothing holds the place within the screen, so a drag of 0.3 from 0.9 ends at 1.2,
            // past the edge.
            down->second += whim_.InsideUnitCircle() * 0.3f;
            Input::PostFingerMove(finger, down->second * Screen::size());
        }
    }

    // Focus goes before the pause and comes back after it, with some frames run in between.
    // Fingers that are down stay down throughout.
    void PutAway() {
        Application::SetFocused(false);
        Application::SetPaused(true);
        harness_.RunFrames(whim_.Range(1, 20));
        Application::SetPaused(false);
        Application::SetFocused(true);
    }

    Harness& harness_;
    RandomGenerator whim_;
    /// In fractions of the screen.
    std::map<int, Vec2> fingers_;
};

/// Where the toddler gets hold of the game.
std::vector<int> Beginnings() {
    std::vector<int> scenes;
    for (const SceneId id : {SceneId::Introduction, SceneId::EscapeScene, SceneId::Map,
                             SceneId::Book, SceneId::AchievementTable})
        scenes.push_back(static_cast<int>(id));
    // Effort sets the stride: at 3 the first, fourth and seventh houses are taken, at 1 every
    // house.
    for (int house = static_cast<int>(SceneId::DoraHouse);
         house <= static_cast<int>(SceneId::ZuruDizoZavoHouse); house += Effort(3, 1))
        scenes.push_back(house);
    for (int level = firstLevelScene; level <= lastLevelScene; level += Effort(8, 1))
        scenes.push_back(level);
    return scenes;
}

class AToddler : public AppTest, public testing::WithParamInterface<int> {
protected:
    void Begin(int scene) {
        if (scene == static_cast<int>(SceneId::Introduction)) return Launch();
        const bool isCaged = scene == static_cast<int>(SceneId::EscapeScene);
        // Zevo and the trio live only where their letters are in the alphabet.
        const bool isNordic = scene == static_cast<int>(SceneId::ZevoHouse) ||
                              scene == static_cast<int>(SceneId::ZuruDizoZavoHouse);
        // The cage scene needs a child who has not escaped yet and has no stars; the other scenes
        // get one who is out, with 20.
        StartChild(isNordic ? Language::Norwegian : Language::US_English,
                   {.stars = isCaged ? 0 : 20, .hasEscapedCage = !isCaged});
        const std::string name =
            Scenes::NameOf(scene == static_cast<int>(SceneId::Book)
                               ? Tumo::SceneManagement::SceneManager::GetBookBuildOrderIndex()
                               : scene)
                .value();
        // A level is given its mission before its scene is opened.
        if (scene >= firstLevelScene && scene <= lastLevelScene) ChooseMission(name, MissionWith());
        OpenScene(name);
    }
};

TEST_P(AToddler, BreaksNothing) {
    Begin(GetParam());
    Toddler toddler(*this, GetParam());
    const TimeBudget budget(std::chrono::minutes(5), std::chrono::minutes(15));
    // The larger figure shares a million acts among the beginnings: 40 of them would get 25,000
    // each. The time budget may end the loop sooner, which is why the acts really done are
    // recorded.
    const int planned = Effort(1'000, 1'000'000 / std::ssize(Beginnings()));
    int acts = 0;
    for (; acts < planned && !budget.IsSpent(); ++acts) {
        toddler.Act();
        // After a quit, play goes on from an ordinary launch, not from the scene that the case
        // began with.
        if (!Application::isQuitting()) continue;
        toddler.LetGo();
        StartApp();
        Launch();
    }
    toddler.LetGo();
    RecordProperty("acts", acts);
    // The last resize may have left a narrow screen such as 400 by 700, so the robot gets back the
    // size the run was started with.
    Screen::Resize(commandLine.runtime.size.x, commandLine.runtime.size.y);

    Robot robot(*this);
    EXPECT_TRUE(robot.PlayMissions(1)) << robot.Describe();
}

INSTANTIATE_TEST_SUITE_P(From, AToddler, testing::ValuesIn(Beginnings()), [](const auto& info) {
    return info.param == static_cast<int>(SceneId::Book) ? std::string("Book")
                                                         : std::to_string(info.param);
});

}  // namespace
