/*
 * Follows the story book through the robot's play: the tutorial's words, a locked chapter and the
 * trophy at the end. Later points in the book are reached by starting a child with as many stars
 * as there are words up to the end of a chapter, and the tests then watch the profile until the
 * robot has changed it.
 */
#include <algorithm>
#include <functional>

#include "game/books/jigsaw/jigsaw_v2.h"
#include "game/books/reader/book_manager.h"
#include "game/flow/missions/mission_manager.h"
#include "game/foundation/language.h"
#include "game/save/profile.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_progress.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "tests/harness/app_test.h"
#include "tests/harness/child.h"
#include "tests/harness/robot/robot.h"

namespace {

class StoryBook : public AppTest {
protected:
    static Profile& Child() { return *SaveManager::currentProfile(); }

    void PlayUntil(const std::function<bool()>& done) {
        Robot robot(*this);
        // The profile is checked first because most conditions read it through Child(), which
        // dereferences the current profile.
        ASSERT_TRUE(robot.PlayUntil([&] { return SaveManager::ProfileLoaded() && done(); }, 1500))
            << robot.Describe();
    }
    void OpenMapAtEndOfChapter(int chapter) {
        StartChild(Language::US_English,
                   {.stars = BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(
                        chapter, Language::US_English)});
        OpenScene("MapScene");
    }
};

TEST_F(StoryBook, ANewChildPlaysTheTutorialAndPutsItsWordsInTheBook) {
    Launch();
    ASSERT_NO_FATAL_FAILURE(PlayUntil([] { return !!BookManager_2::instance(); }));
    // The word that was tapped on the map is waiting on its page.
    EXPECT_TRUE(Tumo::Jigsaw::V2::JigsawV2::isShowing());
    EXPECT_EQ(BookManager_2::instance()->currentPage(), 3);

    ASSERT_NO_FATAL_FAILURE(PlayUntil([] { return Child().game.starsEarned == 7; }));
    EXPECT_TRUE(Child().map.missionsOnMap.hasCompletedTutorial());
    EXPECT_EQ(std::ranges::count_if(Child().book.bookProgress, &BookProgress::isSolved), 7);
}

TEST_F(StoryBook, ASeasonLockLeadsToItsChapterAndOnToTheNextWorld) {
    OpenMapAtEndOfChapter(1);
    // The map is already open with this chapter as the star count left it, so it is opened again
    // after the change to start from the closed chapter.
    Child().book.chaptersOpened[1] = false;
    OpenScene("MapScene");
    ASSERT_NO_FATAL_FAILURE(PlayUntil([] { return Child().book.chaptersOpened[1]; }));
    PlayUntil([] { return !!CurrentMission::Get(); });
}

TEST_F(StoryBook, TheWholeBookWinsTheTrollHisTrophy) {
    OpenMapAtEndOfChapter(3);
    // Makes sure that the wait below is not over before the robot has played.
    ASSERT_FALSE(Child().map.trophyGivenToTroll);
    PlayUntil([] { return Child().map.trophyGivenToTroll; });
}

}  // namespace
