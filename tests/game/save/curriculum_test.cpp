/*
 * Checks the learning state kept in a child's profile: collected letters, lock scores, mistakes
 * and bubble words. Most tests feed results into one part of the curriculum and read back what
 * follows from them, such as the next alphabet or the length of the words to trace. Two of them go
 * through a save: one reads the stored indicator, and the other restarts the app to see how saved
 * bubble words are merged with those of the language.
 */
#include "game/content/localization/localization_manager.h"
#include "game/flow/content_managers.h"
#include "game/foundation/event_helper.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/records/book_data.h"
#include "platform/text/strings.h"
#include "tests/game/save/save_test.h"

namespace {

using CurriculumTest = SaveTest;
using namespace testing;

// A letter needs both reading locks before it counts as collected, so each one is reported twice.
void Collect(LetterCollection& letters, const std::vector<std::string>& which) {
    for (const std::string& letter : which) {
        letters.CollectLetter(letter, TestType::PlateLock);
        letters.CollectLetter(letter, TestType::SpinnerLock);
    }
}

TEST_F(CurriculumTest, ALetterIsCollectedInBothReadingLocksAndThenStays) {
    std::u32string announced;
    Tamrion::Helpers::EventHelper::onLetterCollected.Subscribe(
        AppLifetime(), [&](char32_t letter) { announced += letter; });
    LetterCollection letters;
    // The whole word is refused and the writing lock does not count, so neither "cat" nor "b"
    // turns up in the lists below.
    letters.CollectLetter("cat", TestType::PlateLock);
    letters.CollectLetter("b", TestType::WritingLock);
    letters.CollectLetter("å", TestType::SpinnerLock);
    letters.CollectLetter("å", TestType::WritingLock);
    letters.CollectLetter("c", TestType::PlateLock);
    EXPECT_THAT(letters.GetPartiallyCollectedAlphabet(), ElementsAre("å", "c"));
    // The argument names the lock that is still missing: å has only been through the SpinnerLock,
    // while c already has its PlateLock.
    EXPECT_THAT(letters.GetPartiallyCollectedAlphabet(TestType::PlateLock), ElementsAre("å"));

    // The PlateLock completes å here, and the repeated SpinnerLock must not announce it again.
    // After that UncollectLetter no longer takes å away, but it does drop the half-collected c.
    Collect(letters, {"å"});
    letters.UncollectLetter("å");
    letters.UncollectLetter("c");
    EXPECT_EQ(announced, U"å");
    EXPECT_THAT(letters.GetCollectedAlphabet(), ElementsAre("å"));
    EXPECT_THAT(letters.GetPartiallyCollectedAlphabet(), IsEmpty());
    for (const char* line :
         {"Tried to pass a full word to the letter collection.", "Collected 'c' in the PlateLock",
          "å is now collected!", "Removed 'å' from the collected letters."})
        EXPECT_TRUE(Logged(line)) << line;
    EXPECT_FALSE(Logged("Collected 'cat'"));
}

TEST_F(CurriculumTest, TheAlphabetsAreWorkedThroughInTurn) {
    LetterCollection& letters = StartChild()->curriculum.letterCollection;
    const Alphabet& alphabet = LocalizationManager::RequireAlphabet(Language::US_English);
    const std::string first = alphabet.beginnerAlphabet.at(0);
    letters.CollectLetter(first, TestType::PlateLock);
    // One lock is not enough to take a letter off the full list. The lists for single locks do
    // tell the difference: the letter is gone for the PlateLock and remains for the SpinnerLock.
    EXPECT_EQ(letters.GetFullUncollectedAlphabet(), alphabet.beginnerAlphabet);
    EXPECT_THAT(letters.GetUncollectedAlphabet(TestType::PlateLock), Not(Contains(first)));
    EXPECT_THAT(letters.GetUncollectedAlphabet(TestType::SpinnerLock), Contains(first));

    Collect(letters, alphabet.beginnerAlphabet);
    EXPECT_EQ(letters.GetFirstIncompleteAlphabetType(), AlphabetType::Intermediate);
    Collect(letters, alphabet.intermediateAlphabet);
    Collect(letters, alphabet.advancedAlphabet);
    // Full is the answer once none of the three alphabets has a letter left to collect.
    EXPECT_EQ(letters.GetFirstIncompleteAlphabetType(), AlphabetType::Full);
}

TEST_F(CurriculumTest, TheSavedIndicatorSumsUpLettersAndScore) {
    // Each letter is worth 0.2, so "abc" gives 0.6 and five letters give 1. The score adds nothing
    // before that: four letters with a score of 60 stay at 0.8, while five letters with the same
    // score reach 4.
    const struct {
        const char* letters;
        int highscore;
        const char* indicator;
    } cases[]{{"", 0, "0"},        {"abc", 0, "0.6"},    {"abcd", 60, "0.8"},  {"abcde", 0, "1"},
              {"abcde", 3, "1.2"}, {"abcde", 22, "2.4"}, {"abcde", 36, "3.3"}, {"abcde", 60, "4"}};
    for (const auto& [letters, highscore, indicator] : cases) {
        const auto child = StartChild();
        Collect(child->curriculum.letterCollection, Strings::Characters(letters));
        // The history holds one less than the score passed in, so 61 is kept as 60. The -10 that
        // follows must not replace it.
        child->curriculum.spinnerLockProgression.AddScore(highscore + 1);
        child->curriculum.spinnerLockProgression.AddScore(-10);
        ASSERT_TRUE(child->Save());
        EXPECT_EQ(Stored("auto")["curriculum"]["tumoIndicatorString"], indicator);
        EXPECT_THAT(child->curriculum.spinnerLockProgression.history,
                    ElementsAre(-1, -1, highscore));
    }
}

TEST_F(CurriculumTest, TheWritingLockGrowsWithGoodResultsAndOpenChapters) {
    const auto child = StartChild();
    LetterLockProgress& lock = child->curriculum.writingLockProgress;
    for (int i = 0; i < 10; i++) lock.AddCompletionInfo(0);
    EXPECT_EQ(lock.GetStringRelevantToDifficulty("o"), "o") << "Only one chapter is open";

    child->book.chaptersOpened = {true, false, true};
    // Six mistakes over all eleven locks would average about 0.55, so growth has to be judged on
    // recent locks only. Five locks with one mistake each then bring the average down to 1, which
    // is low enough.
    lock.AddCompletionInfo(6);
    EXPECT_EQ(lock.maxLettersPerWord, 1) << "More than one mistake a lock";
    for (int i = 0; i < 5; i++) lock.AddCompletionInfo(1);
    EXPECT_EQ(lock.maxLettersPerWord, 2);
    // The average starts afresh when the words grow, so results with shorter words do not count
    // towards the next step. Nine clean locks are too few and the tenth brings the third letter.
    EXPECT_FALSE(lock.TryGetMistakeAverage());
    for (int i = 0; i < 9; i++) lock.AddCompletionInfo(0);
    EXPECT_EQ(lock.maxLettersPerWord, 2) << "Too few locks at this difficulty";
    lock.AddCompletionInfo(0);
    EXPECT_EQ(lock.maxLettersPerWord, 3);
}

TEST_F(CurriculumTest, EveryLanguageHasWordsToTrace) {
    for (const Language language : Languages()) {
        LetterLockProgress& lock = StartChild(language)->curriculum.writingLockProgress;
        const Alphabet& alphabet = LocalizationManager::RequireAlphabet(language);
        OpenScene(
            [] { AddContentManagers({.narration = false, .ambience = false, .words = true}); });
        for (const int length : {2, 3}) {
            lock.maxLettersPerWord = length;
            // The word is split into characters before it is measured, since a letter such as å
            // takes more than one byte.
            const auto letters = Strings::Characters(lock.GetStringRelevantToDifficulty("o"));
            EXPECT_THAT(letters, SizeIs(length)) << EnumName(language);
            EXPECT_THAT(letters, Each(AnyOfArray(alphabet.fullAlphabet())));
        }
    }
}

}  // namespace

TEST_F(CurriculumTest, ASavedChildGetsTheBubbleWordsOfItsPackAndKeepsWhatItSolved) {
    auto& saved = StartChild(Language::UK_English)->curriculum.bubbleProgress;
    // The saved list is cut down to two pairs, one that the British words still include and one
    // that they do not.
    saved = {BubblePair("c-at", 3, Language::UK_English),
             BubblePair("sl-ed", 4, Language::UK_English)};
    saved[0].numberOfTimesSolved = 2;
    saved[1].numberOfTimesSolved = 1;
    ASSERT_TRUE(SaveManager::currentProfile()->Save());

    StartApp();
    ASSERT_TRUE(SaveManager::ChangeProfile("auto"));
    const auto& bubbles = SaveManager::currentProfile()->curriculum.bubbleProgress;
    const auto solved = [&](const std::string& word) {
        const auto found = std::ranges::find(bubbles, word, &BubblePair::word);
        // -1 stands for a missing pair, which keeps it apart from a pair that is present but
        // unsolved.
        return found == bubbles.end() ? -1 : int{found->numberOfTimesSolved};
    };
    EXPECT_EQ(solved("c-at"), 2);
    EXPECT_EQ(solved("sl-edge"), 0);
    EXPECT_EQ(solved("sl-ed"), -1) << "A British child forms no sled";
    // Equal sizes show that loading added the pairs missing from the save and left no extra ones
    // behind.
    EXPECT_EQ(bubbles.size(), CurriculumData::PopulateBubbleData(Language::UK_English).size());
}
