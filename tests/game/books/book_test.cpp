/*
 * Plays the story book by touch on a running app, and checks what is shown, what is heard and what
 * is still there after a restart. A test first makes a child, with StartReader() or StartChild(),
 * then opens the book, and only then looks up pages and words, since these belong to the open
 * book. Progress is set in the child's profile before the book opens, so the book comes up in that
 * state. The waits between steps give the page turns, puzzles and sounds their time, and several
 * of them are themselves the limits under test.
 */
#include "tests/game/books/book_test.h"

#include <utility>
#include <vector>

#include "game/books/jigsaw/jigsaw_v2.h"
#include "game/books/progress/book_chapter_lock.h"
#include "game/books/reader/book_manager.h"
#include "game/books/reader/book_page.h"
#include "game/books/reader/book_paragraph.h"
#include "game/books/reading/read_button.h"
#include "game/books/words/puzzle_button.h"
#include "game/content/audio/audio_manager.h"
#include "game/content/localization/localization_manager.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/flow/game_master.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/language.h"
#include "game/foundation/verozero_helper.h"
#include "game/rewards/hud/counters.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_word.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/audio/audio_output.h"
#include "platform/core/color.h"
#include "platform/core/enum_names.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/render/screen.h"
#include "platform/scene/resources.h"
#include "platform/text/unicode.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/ui_rect.h"
#include "tests/harness/child.h"
#include "tests/harness/target.h"

namespace {

using Tamrion::Helpers::EventHelper;
using WordState = PuzzleButton::PuzzleButtonState;

// Index of the page with the first paragraphs. Turning a leaf moves on by two pages, so from here
// the book goes to 5 and then 7.
constexpr int firstText = 3;

/// A child who has solved so many words, and found the next one.
void StartReader(int solved) {
    // The first loop runs one further than the second: with solved = 1, words 0 and 1 are found
    // but only word 0 is solved, which leaves word 1 ready to play. The list must therefore hold
    // more than "solved" words.
    const auto child = StartChild();
    for (int i = 0; i <= solved; i++) child->book.bookProgress[i]->SetFinderTag("o");
    for (int i = 0; i < solved; i++) child->book.bookProgress[i]->SetSolved();
    child->game.starsEarned = solved;
    child->map.missionsOnMap.tutorialProgressIndex = std::min(solved, 7);
}

// Looks the button up in the book that is open now, so call it again after Restart() and keep no
// earlier result. An index beyond the page's words throws.
Ref<PuzzleButton> WordOnFirstPage(int index) {
    return BookManager_2::instance()->GetPage(firstText)->GetPuzzleButtonsOnPage().at(index);
}

class Reader : public BookTest {
protected:
    /// Puts a finger on the right page, and moves it left by 10 pixels a frame.
    void Pull(int pixels) {
        // The finger stays down at the end, so that a test can look at the half-turned page.
        // LetGo() has to follow. Pull(330) makes 33 moves and ends at x = 770.
        FingerDown(Target::AtScreenPoint({1100, 400}));
        RunFrames();
        for (int moved = 10; moved <= pixels; moved += 10) {
            FingerMove(Target::AtScreenPoint({1100 - moved, 400}));
            RunFrames();
        }
    }
    void LetGo() {
        FingerUp();
        // Long enough for the leaf to come to rest on either side, as the tests read its final
        // angle straight afterwards.
        RunFor(0.45);
    }
    // Goes back to the same child through the save, so that what a test reads next was really
    // stored. Pages, buttons and locks fetched earlier belong to the app before, and must be
    // looked up again.
    void Restart() {
        StartApp();
        ASSERT_TRUE(SaveManager::ChangeProfile("auto"));
    }
};

TEST_F(Reader, APageFollowsTheFingerAndFallsToTheNearerSide) {
    StartChild();
    Device::EditFacts().isMobile = true;
    OpenBook(firstText);
    // Kept from before the turn: once the leaf has gone over, GetCurrentRightPage() gives another
    // page. The pull that turns it, 330, has to be the last of the three.
    const auto page = Book().GetCurrentRightPage();
    // The first 50 pixels are within a twenty-fifth of the screen.
    for (const auto& [pixels, rest] : {std::pair{50, 0}, {320, 0}, {330, 180}}) {
        Pull(pixels);
        // Past the first 50 pixels the leaf turns 0.33 degrees a pixel. 320 pixels give 89.1
        // degrees, and it falls back to 0; 330 give 92.4, just past upright, and it goes on to
        // 180. The page on its back is enabled only in that last case.
        EXPECT_NEAR(page->leafAngle(), (pixels - 50) * 0.33, 0.1);
        EXPECT_EQ(page->GetBackSidePage()->canvas->isEnabled(), rest == 180);
        LetGo();
        EXPECT_EQ(page->leafAngle(), rest);
    }
    EXPECT_EQ(Book().currentPage(), 5);
    Tap("Page 6/Next");
    RunFor(0.45);
    EXPECT_EQ(Book().currentPage(), 7);
    Tap("Page 7/Previous");
    RunFor(0.45);
    EXPECT_EQ(Book().GetCurrentLeftPage()->GetPageIndex(), 5);
}

// Follows one word from hidden to read: a hidden word only speaks, a puzzle left halfway changes
// nothing, and a finished one brings a star that outlasts a restart.
TEST_F(Reader, OnlyASolvedPuzzleEarnsItsStarForGood) {
    StartReader(0);
    OpenBook(firstText);
    AudioOutput::ClearHistory();
    EXPECT_EQ(WordOnFirstPage(1)->GetState(), WordState::Hidden);
    Tap(WordOnFirstPage(1));
    EXPECT_FALSE(JigsawV2::isShowing());
    EXPECT_TRUE(Audio::AudioManager::GetChannel(Audio::AudioChannels::Narrator).IsPlaying());
    const auto word = WordOnFirstPage(0);
    EXPECT_EQ(word->buttonImage->color(), VerozeroHelper::GetColorByVerozeroKey("o"));
    EXPECT_TRUE(RunUntil([&] { return word->face->localAngle() != 0; }, 7));

    // One letter is placed and the puzzle is left. The word must stay merely found, with no star,
    // and must open again below.
    Tap(word);
    RunFor(2);
    Drop(0, 0);
    Tap("Back Button");
    RunFor(2);
    EXPECT_EQ(word->GetState(), WordState::Found);
    EXPECT_EQ(Child().game.starsEarned, 0);

    Tap(word);
    ASSERT_TRUE(RunUntil([&] { return JigsawV2::instance->isPlaying(); }));
    for (int i = 0; i < 3; i++) {
        RunFor(1.5);
        Drop(i, i);
    }
    // Cleared after the last letter is dropped, so the list compared below holds only the closing
    // sequence: the three sounds in order, and then the whole word.
    AudioOutput::ClearHistory();
    EXPECT_FALSE(Target("Back Button").IsReachable());
    ASSERT_TRUE(RunUntil([] { return !JigsawV2::isShowing(); }));
    EXPECT_THAT(AudioOutput::playedClips(), testing::ElementsAre("h", "o", "p", "hop"));
    // The counter is still hidden at the moment the puzzle closes, and comes up with the new star
    // within the next four seconds.
    EXPECT_FALSE(StarCounterUI::instance->holder->activeSelf());
    RunFor(4);
    EXPECT_TRUE(StarCounterUI::instance->holder->activeSelf());
    EXPECT_EQ(StarCounterUI::instance->text->text(), "1");
    // The word that has just been made is golden, and shines now and then, until it is read.
    const auto text = word->behindButtonTextMesh;
    ASSERT_TRUE(text->style().gradient);
    EXPECT_EQ(text->style().gradient->topLeft, Color(207 / 255.f, 181 / 255.f, 59 / 255.f));
    EXPECT_TRUE(text->style().outline) << "A rim keeps it on the paper while it shines white";
    // Blue is 59/255, about 0.23, in the resting gold, so a value above 0.9 can only come from the
    // shine.
    EXPECT_TRUE(RunUntil([&] { return text->style().gradient->topLeft.b > 0.9f; }, 5));
    RunFor(0.5);
    Tap(word);
    EXPECT_FALSE(text->style().gradient);
    EXPECT_FALSE(text->style().outline);
    EXPECT_EQ(text->color(), Color::white);

    Restart();
    OpenBook(firstText);
    EXPECT_EQ(Child().game.starsEarned, 1);
    EXPECT_TRUE(WordOnFirstPage(0)->behindButtonTextMesh->isActiveAndEnabled());
    EXPECT_FALSE(WordOnFirstPage(0)->behindButtonTextMesh->style().gradient)
        << "Only the word that has just been solved is golden";
}

// A guid leads to a word's puzzle and a name like "chapter3" to a page. StartReader(1) supplies
// both kinds of word: 1 is found and may open, 0 is solved and must not.
TEST_F(Reader, ABookSentForAWordOpensItsPuzzleAndOneSentForAChapterOpensThere) {
    StartReader(1);
    GameMaster::GoToBook(Child().book.bookProgress[1]->guid());
    ASSERT_TRUE(RunUntil([] { return JigsawV2::isShowing(); }, 10));
    EXPECT_TRUE(Book().IsOpenAt(Book().GetPage(firstText)));
    // Compared in lower case, because the book may write a word with a capital where the puzzle
    // does not.
    EXPECT_EQ(Unicode::ToLower(Unicode::Encode(Puzzle().puzzle)),
              Unicode::ToLower(WordOnFirstPage(1)->GetWordWithoutPunctuation()));
    Tap("Back Button");
    RunFor(1);

    AudioOutput::ClearHistory();
    GameMaster::GoToBook("chapter3");
    // The instance is tested first, since there may be no book while the scenes change.
    ASSERT_TRUE(RunUntil([] { return BookManager_2::instance() && Book().currentPage() > 0; }, 10));
    RunFor(2);
    // Chapter names count from 1 and the list from 0, so "chapter3" is entry 2.
    EXPECT_EQ(Book().currentPage(), Book().chapterStartIndexes.at(2));
    EXPECT_TRUE(Book().GetPage(Book().currentPage())->canvas->isEnabled());
    EXPECT_EQ(TimesHeard("Book_"), 0);
    EXPECT_FALSE(JigsawV2::isShowing());

    ExpectError("Already solved");
    GameMaster::GoToBook(Child().book.bookProgress[0]->guid());
    ASSERT_TRUE(RunUntil([] { return Book().currentPage() == firstText; }, 10));
    // Gives a puzzle the time to open, without which its absence would prove little.
    RunFor(1);
    EXPECT_FALSE(JigsawV2::isShowing());
}

TEST_F(Reader, TheLastWordOfAPageBringsItsReadButtonAndItsBubble) {
    // Twelve words are solved and the thirteenth is found. That one is the last of the second
    // paragraph, so the first paragraph can already be read and the second can't.
    StartReader(12);
    OpenBook(firstText);
    int pagesCompleted = 0;
    // The handler writes to a local variable, and AppLifetime() ties the subscription to the
    // running app.
    EventHelper::onPageComplete.Subscribe(AppLifetime(), [&] { pagesCompleted++; });
    const auto paragraphs = Book().GetPage(firstText)->paragraphs;
    EXPECT_TRUE(Target(paragraphs[0]->readButton->buttonRect).IsReachable());
    EXPECT_FALSE(Target(paragraphs[1]->readButton->buttonRect).IsReachable());
    EXPECT_FALSE(Target::Find("Page 4/Speech Bubble/Face"));

    Tap(paragraphs[1]->words.back());
    ASSERT_TRUE(Solve());
    RunFor(2);
    EXPECT_EQ(pagesCompleted, 1);
    EXPECT_TRUE(Target(paragraphs[1]->readButton->buttonRect).IsReachable());
    AudioOutput::ClearHistory();
    // Two taps in a row, but one hearing: the second must not start the sentence again.
    Tap("Page 4/Speech Bubble/Face");
    Tap("Page 4/Speech Bubble/Face");
    EXPECT_EQ(TimesHeard("hill_1"), 1);
}

TEST_F(Reader, AParagraphIsReadInWhiteOnBlackUntilAWordCutsIn) {
    StartReader(12);
    OpenBook(firstText);
    const auto read = Book().GetPage(firstText)->paragraphs[0]->readButton;
    const auto text = WordOnFirstPage(1)->behindButtonTextMesh;
    namespace Narrator = Audio::AssetBundleSounds::Narrator;
    Tap(read->buttonRect);
    const double start = Time::realTime();
    EXPECT_EQ(read->bubble->color(), Color::black);
    EXPECT_EQ(text->color(), Color::white);
    ASSERT_TRUE(RunUntil([&] { return !read->IsReading(); }));
    // Reading takes 0.6 seconds more than the clip lasts, give or take a tenth.
    EXPECT_NEAR(Time::realTime() - start, 0.6 + Narrator::Book::paragraphs["hill_1"]->length(),
                0.1);

    Tap(read->buttonRect);
    RunFor(0.6);
    // The word is tapped in the middle of the second reading. The colours must go back at once,
    // and the narrator must be saying the word instead.
    Tap(WordOnFirstPage(0));
    EXPECT_EQ(read->bubble->color(), Color::white);
    EXPECT_NE(text->color(), Color::white);
    EXPECT_TRUE(Audio::AudioManager::GetSourcePlaying(Narrator::Words::Find("Hop"),
                                                      Audio::AudioChannels::Narrator));
}

// Starts one word short of the end of chapter 1, tries the lock in vain, solves that word, and
// then opens the lock and turns the page.
TEST_F(Reader, AChapterStaysChainedUntilEveryEarlierWordIsSolved) {
    const int words =
        BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(1, Language::US_English);
    StartReader(words - 1);
    OpenBook(14);
    std::vector<int> completed, unlocked;
    EventHelper::onChapterComplete.Subscribe(AppLifetime(),
                                             [&](int chapter) { completed.push_back(chapter); });
    EventHelper::onMapAreaUnlocked.Subscribe(AppLifetime(),
                                             [&](int area) { unlocked.push_back(area); });
    const auto page = Book().GetCurrentRightPage();
    const auto padlock = SceneObject::FindAny<BookChapterLock>()->lockContainer;
    AudioOutput::ClearHistory();
    Pull(600);
    // Without the lock, 600 pixels would turn the leaf right over: 550 * 0.33 is 181.5. The chain
    // stops it at 28 degrees, and rattles once for the whole pull, not once a move.
    EXPECT_EQ(page->leafAngle(), 28);
    EXPECT_EQ(TimesHeard("ChainRattle"), 1);
    LetGo();
    EXPECT_EQ(page->leafAngle(), 0);
    Tap(padlock);
    EXPECT_TRUE(unlocked.empty());

    Book().JumpToPage(11);
    // The last word on page 11 is the one that StartReader() left unsolved.
    Tap(Book().GetPage(11)->GetPuzzleButtonsOnPage().back());
    ASSERT_TRUE(Solve());
    RunFor(2);
    EXPECT_THAT(completed, testing::ElementsAre(1));
    Tap("Page 12/Next");
    RunFor(0.5);
    EXPECT_TRUE(RunUntil([&] { return padlock->localAngle() != 0; }, 3));
    Tap(padlock);
    // The second tap falls while the lock is opening, and must not unlock the area again:
    // "unlocked" has to hold a single 2 at the end.
    Tap(padlock);
    RunFor(1.7);
    // The page is still locked 1.7 seconds after the taps, and 0.4 seconds later it can be turned.
    EXPECT_TRUE(page->isLocked);
    RunFor(0.4);
    Pull(600);
    LetGo();
    EXPECT_EQ(Book().currentPage(), 15);
    EXPECT_THAT(unlocked, testing::ElementsAre(2));

    // The opened lock must have been saved, for the map as well as for the book, while the next
    // season stays covered.
    Restart();
    OpenScene("MapScene");
    RunFor(3);
    EXPECT_FALSE(Target::Find("Season Lock 2/Cover"));
    EXPECT_TRUE(Target::Find("Season Lock 3/Cover"));
    OpenBook(14);
    EXPECT_FALSE(Book().GetCurrentRightPage()->isLocked);
}

TEST_F(Reader, EveryWordOfEveryStoryIsOnItsPageAndCanBeTouched) {
    for (const Language language : EnumValues<Language>()) {
        // A language without a book layout has no story to check.
        if (!Resources::LoadText(LocalizationManager::TextAssetPath(language, "bookLayout")))
            continue;
        SCOPED_TRACE(EnumName(language));
        StartApp();
        StartChild(language);
        OpenBook(0);
        // Counts the buttons whose word belongs on the very page they stand on. The total must
        // match the child's list of words, so a word that is missing or on a wrong page shows up
        // even though each button passes by itself.
        std::size_t found = 0;
        for (const auto& page : Book().bookPages) {
            // The page must be the open one before its words can be reached by touch.
            Book().JumpToPage(page->GetPageIndex());
            const Rect paper = page->Get<UiRect>()->worldBounds();
            for (const auto& word : page->GetPuzzleButtonsOnPage()) {
                const Rect box = word->Get<UiRect>()->worldBounds();
                // Adding the word's box to the paper must not enlarge it, which means that the
                // word lies wholly inside.
                EXPECT_EQ(paper.Including(box), paper) << word->sceneObject()->name;
                EXPECT_TRUE(Target(word).IsReachable()) << word->sceneObject()->name;
                found +=
                    word->GetBookWord() && word->GetBookWord()->pageNumber == page->GetPageIndex();
            }
        }
        EXPECT_EQ(found, Child().book.bookProgress.size());
    }
}

TEST_F(Reader, TheCardButtonStandsAsFarFromItsCornerAsTheBackButtonOnEveryScreen) {
    for (const Vec2 size : {Vec2(960, 720), Vec2(1280, 720), Vec2(1680, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        StartApp();
        StartChild();
        // Resized after the app has started and before the book opens, so that the book is laid
        // out for this size.
        Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        OpenBook(0);
        // In pixels from the bottom left.
        const Rect cards = Target("Cards").ScreenRect();
        const Rect back = Target("Back").ScreenRect();
        // The two buttons stand in opposite corners. On a screen of 1280 by 720, a back button
        // centred at (60, 660) would need the cards at (1220, 60).
        EXPECT_NEAR(size.x - cards.center().x, back.center().x, 1);
        EXPECT_NEAR(cards.center().y, size.y - back.center().y, 1);
        // With room for the sparkles that ask for a tap.
        const Rect screen({}, size);
        const Rect reach = cards.Grown(cards.width() / 6);
        EXPECT_TRUE(screen.Contains(reach.min) && screen.Contains(reach.max));
        EXPECT_TRUE(Target("Cards").IsReachable());
    }
}

TEST_F(Reader, ThePageArrowsStandWholeAndClearOfThePuzzlesShelfOnEveryScreen) {
    for (const Vec2 size : {Vec2(960, 720), Vec2(1280, 720), Vec2(1680, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        StartApp();
        StartChild();
        Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        OpenBook(2);
        // The puzzle is opened over the book and left unplayed, so its result is ignored.
        JigsawV2::Show("stamp", [](bool) {});
        RunFor(2);
        // In pixels from the bottom left. The arrow is a disc over the lower 15 to 81 of its 96.
        const float shelf = Target("Shelf").ScreenRect().max.y;
        for (const auto& page : {Book().GetCurrentLeftPage(), Book().GetCurrentRightPage()}) {
            ASSERT_TRUE(page);
            const Rect button = Target(page->nextButton).ScreenRect();
            SCOPED_TRACE(page->nextButton->name);
            // Taken as a share of the height, so it holds at any scale: a button 48 pixels high
            // has its disc start 7.5 above its lower edge. The transparent strip beneath may
            // overlap the shelf.
            EXPECT_GT(button.min.y + button.height() * 15 / 96, shelf) << "under the shelf";
            EXPECT_TRUE(Rect({}, size).Contains(button.min) && Rect({}, size).Contains(button.max));
        }
    }
}

}  // namespace
