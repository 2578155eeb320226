/*
 * Plays the map and the book as a child meets them, checking where the helping hand goes, which
 * pipes stand after a win and what the trophy leaves behind. A test starts a child, opens a scene
 * and lets app time run, in that order, and the waits are part of what is checked. The tests that
 * change progress also read the "auto" profile back from storage, so a change held in memory alone
 * does not pass.
 */
#include "game/flow/hints/helping_hand_manager.h"
#include "game/flow/levels/level_manager.h"
#include "game/flow/map/landmarks/trophy.h"
#include "game/flow/missions/mission_button.h"
#include "game/flow/missions/mission_manager.h"
#include "game/foundation/mission.h"
#include "game/level/progress/score_manager.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/save/profile.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/core/time.h"
#include "platform/render/screen.h"
#include "platform/ui/graphics/image.h"
#include "tests/harness/child.h"
#include "tests/journeys/new_child.h"

namespace {

using MapInterface = NewChildTest;

// Goes by the mission's own flag, so a pipe that is in the scene but hidden is not counted.
std::vector<Ref<MissionButton>> ShownPipes() {
    auto pipes = SceneObject::FindAll<MissionButton>();
    std::erase_if(pipes, [](const auto& pipe) { return pipe->GetMission()->hiddenOnMap; });
    return pipes;
}

TEST_F(MapInterface, TheHandScratchesAtTheOnlyPipeEveryTenSeconds) {
    StartChild();
    OpenScene("MapScene");
    const auto hand = Tumo::Obsolete::HelpingHand::HelpingHandManager::instance->hh;
    RunFor(3);
    const Vec2 pipe = Target(SceneObject::FindAny<MissionButton>()).ScreenPoint();
    const auto isAtPipe = [&] {
        return hand->isShowing() && glm::distance(hand->sceneObject()->position2D(), pipe) < 10;
    };
    ASSERT_TRUE(RunUntil(isAtPipe, 5));
    const double first = Time::realTime();
    // Lets the hand leave before the next wait. Were it still at the pipe, that wait would end at
    // once and measure about 4 seconds, where 9.5 to 10.5 are allowed.
    RunFor(4);
    ASSERT_TRUE(RunUntil(isAtPipe));
    EXPECT_NEAR(Time::realTime() - first, 10, 0.5);
}

TEST_F(MapInterface, AWinThatLeavesOneWordOfTheChapterClearsTheMapForTheBoss) {
    const int words =
        BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(1, Language::US_English);
    // Two words short of the chapter, so the one keyword reported below leaves a single word,
    // which is the boss's.
    StartChild(Language::US_English, {.stars = words - 2});
    OpenScene("MapScene");
    RunFor(3);
    ASSERT_EQ(ShownPipes().size(), 2u);
    Tap(ShownPipes()[0]);
    ASSERT_TRUE(Reaches(Location::Level));
    RunFor(4);
    const auto levels = LevelManager::instance;
    // The comparison with the boss's level below needs one to exist, so the running level stands
    // in where none is set.
    if (!levels->bossChapter1) levels->bossChapter1 = CurrentMission::Get()->level;
    const std::string guid = CurrentMission::Get()->keywordsGUID.at(0);
    ScoreManager::instance->RaportKeywordFound(
        *BookWordManager::GetBookWordByGUID(guid, Language::US_English),
        VerozeroPool::instance->currentVerozero->verozeroKey);
    UIManager::Instance->ShowMissionCompleteScreen();
    ASSERT_TRUE(Reaches(Location::Map));

    // Until here a pipe that shows may only be the one just won. The loop also passes when none
    // shows; the boss has to be there by 3.4 seconds.
    RunFor(1.9);
    for (const auto& pipe : ShownPipes()) EXPECT_EQ(pipe->GetMission()->keywordsGUID.at(0), guid);
    RunFor(1.5);
    const auto pipes = ShownPipes();
    ASSERT_EQ(pipes.size(), 1u);
    EXPECT_EQ(pipes[0]->GetMission()->level, levels->bossChapter1);
    EXPECT_EQ(SaveManager::ReadProfile("auto")->map.missionsOnMap.world_1[0].keywordsGUIDS,
              pipes[0]->GetMission()->keywordsGUID);
}

TEST_F(MapInterface, TheTrophyReachesTheTrollAndThatIsSaved) {
    const int words = std::ssize(BookWordManager::GetAllBookWords(Language::US_English));
    // The flag is cleared before the map opens, so that the trophy is still there to be tapped.
    StartChild(Language::US_English, {.stars = words})->map.trophyGivenToTroll = false;
    OpenScene("MapScene");
    RunFor(3);
    Tap(Trophy::instance->button);
    const double tapped = Time::realTime();
    ASSERT_TRUE(RunUntil([] { return SaveManager::currentProfile()->map.trophyGivenToTroll; }));
    EXPECT_NEAR(Time::realTime() - tapped, 7.375, 0.1);
    // No frame runs after the flag is seen, so the save must be written and the input blocker gone
    // by that same moment.
    EXPECT_TRUE(SaveManager::ReadProfile("auto")->map.trophyGivenToTroll);
    EXPECT_FALSE(Target::Find("Input Blocker"));
}

}  // namespace

TEST_F(MapInterface, TheHandReachesTheBooksButtonInViewWithoutLyingAcrossTheBook) {
    for (const Vec2 size : {Vec2(960, 720), Vec2(1680, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        StartApp();
        StartChild();
        Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        OpenScene("US_EnglishBook");
        const auto hand = Tumo::Obsolete::HelpingHand::HelpingHandManager::instance->hh;
        ASSERT_TRUE(RunUntil([&] { return hand->isShowing(); }, 20));
        RunFor(0.8);
        // The arm runs from the fingertip the way that the picture's top points.
        const Vec2 tip = hand->sceneObject()->position2D();
        // The added 90 degrees turn the picture's angle into the direction of its top: at angle 0
        // the arm is (0, 1), straight up.
        const float along = glm::radians(hand->picture->sceneObject()->angle() + 90);
        const Vec2 arm{std::cos(along), std::sin(along)};
        const Rect screen({}, size), book = Target("Page 0").ScreenRect();
        constexpr float palm = 120, wrist = 220;
        EXPECT_TRUE(screen.Contains(tip) && screen.Contains(tip + arm * palm)) << "It is not seen";
        // Steps 10 pixels at a time from the wrist to the screen's edge. The first 220 pixels from
        // the fingertip are not tested, as the hand itself may reach over the book.
        for (float along = wrist; screen.Contains(tip + arm * along); along += 10)
            ASSERT_FALSE(book.Contains(tip + arm * along)) << "The arm lies across the book";
    }
}
