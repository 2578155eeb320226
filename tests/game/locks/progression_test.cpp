/*
 * Checks how puzzles are drawn, scored and collected, without touching a lock: Solve asks
 * Progression for a puzzle that fits the current score and completes it at once. The first entry
 * of a puzzle is its answer and the others are its rivals. Scores and collected letters live in
 * the curriculum of the current child, so StartLocks comes before any Solve. Some tests also
 * overwrite the levels of the one Progression instance in order to force a certain draw.
 */
#include "game/locks/progression/progression.h"

#include <set>

#include "game/content/localization/localization_manager.h"
#include "game/foundation/words/alphabet.h"
#include "game/locks/parts/lock_speech.h"
#include "platform/core/enum_names.h"
#include "platform/text/unicode.h"
#include "tests/game/locks/locks_test.h"

using Tamrion::Helpers::WordHelper;
using Tumo::Progression::Progression;
using Tumo::Progression::Puzzle;
using Tumo::Progression::WordExclusivities::GetExclusions;

namespace {

// The locks whose answer is picked among rivals. Each has a score of its own, while the letter
// collection is shared.
constexpr TestType choiceLocks[] = {TestType::PlateLock, TestType::SpinnerLock};

class ProgressionTest : public LocksTest {
public:
    // Anything but the padlock gets the spinner's record, so it must only be asked for these two.
    static LockProgression& Record(TestType test) {
        return test == TestType::PlateLock ? curriculum().plateLockProgression
                                           : curriculum().spinnerLockProgression;
    }

    // The puzzle is drawn for the score before completion. The number of entries is handed over as
    // well, as an answer without rivals does not count towards the collection.
    static Puzzle Solve(TestType test, int attempts = 1) {
        const Puzzle puzzle = Progression::GetPuzzle(test, Record(test).score());
        Progression::CompletePuzzle(puzzle[0], std::ssize(puzzle), attempts, test);
        return puzzle;
    }

    // The first exclusion of a word stands for its sound, so a failed insert means that two
    // entries sound alike. Each entry also needs a spoken clip.
    static void ExpectFair(const Puzzle& puzzle) {
        SCOPED_TRACE(testing::PrintToString(puzzle));
        std::set<std::string> sounds;
        const int answerLength = Unicode::Length(puzzle[0]);
        for (const std::string& word : puzzle) {
            EXPECT_TRUE(sounds.insert(GetExclusions(word).front()).second);
            EXPECT_TRUE(LockSpeech::FindClip(word));
            // A single letter may only have single letters beside it, and a word of three or more
            // letters may have none. An answer of two letters may have both.
            if (answerLength != 2) EXPECT_EQ(Unicode::Length(word) == 1, answerLength == 1);
        }
    }
};

TEST_F(ProgressionTest, EveryLanguageClimbsToTheTopAndCollectsItsAlphabet) {
    for (const Language language : Languages()) {
        SCOPED_TRACE(EnumName(language));
        StartLocks(language);
        const int top = Progression::instance().levels.back().pointsRequirement;
        const auto alphabet = LocalizationManager::RequireAlphabet(language).fullAlphabet();
        const auto collected = [] { return curriculum().letterCollection.GetCollectedAlphabet(); };

        int longest = 0, roundsWithoutPoints = 0;
        // The 600 rounds are only a limit: the loop ends once the alphabet is complete, but not
        // before round 160, where the scores are checked.
        for (int round = 0; round < 600; round++) {
            const int before = Record(TestType::SpinnerLock).score();
            for (const TestType test : choiceLocks) {
                // Read before Solve, which changes the score. From 4 points on, a puzzle must
                // offer at least three entries.
                const bool isPastTheStart = Record(test).score() >= 4;
                const Puzzle puzzle = Solve(test);
                ExpectFair(puzzle);
                if (isPastTheStart) EXPECT_GE(puzzle.size(), 3u);
                longest = std::max(longest, Unicode::Length(puzzle[0]));
            }
            // Counts the rounds in a row in which the spinner's score did not rise. Twelve of them
            // would mean that a child is stuck on the ladder.
            roundsWithoutPoints =
                Record(TestType::SpinnerLock).score() > before ? 0 : roundsWithoutPoints + 1;
            ASSERT_LT(roundsWithoutPoints, 12);
            // Rounds count from 0, so each lock has been solved 161 times by now, each time at the
            // first attempt.
            if (round == 160) {
                for (const TestType test : choiceLocks) EXPECT_GE(Record(test).score(), top);
                EXPECT_GE(longest, 6);
            }
            if (round >= 160 && collected().size() == alphabet.size()) break;
        }
        EXPECT_THAT(collected(), testing::UnorderedElementsAreArray(alphabet));
    }
}

TEST_F(ProgressionTest, EveryLanguageHasWhatTheLadderNeeds) {
    for (const Language language : Languages()) {
        SCOPED_TRACE(EnumName(language));
        StartLocks(language);
        const Alphabet& alphabet = LocalizationManager::RequireAlphabet(language);
        for (const auto& level : Progression::instance().levels) {
            for (const auto& [rule, chance] : level.ruleset) {
                if (rule.letterCount == 1) continue;
                WordHelper words;
                words.GetAllWordsOfLength(rule.letterCount)
                    .RemoveWordsWithoutLetters(alphabet.fullAlphabet());
                std::set<std::string> sounds;
                for (const auto& word : words.words()) sounds.insert(GetExclusions(word).front());
                // A padlock can have six keyholes, and no two of its words may sound alike, so the
                // words of each length must cover at least six sounds.
                EXPECT_GE(sounds.size(), 6u) << rule.letterCount << " letters";
            }
        }
        std::set<std::string> grouped;
        for (const auto& group : Progression::GetExclusionsForLanguage(language).exclusions) {
            // A word in two groups, or twice in one, would make the insert fail, as its sound
            // would no longer be certain.
            for (const auto& word : group.words) EXPECT_TRUE(grouped.insert(word).second) << word;
        }
        EXPECT_FALSE(grouped.empty());
        for (const auto& vowel : alphabet.GetVowelsIncludingVariants())
            EXPECT_TRUE(LockSpeech::MouthShape(vowel)) << vowel;
    }
}

TEST_F(ProgressionTest, ALetterSolvedInOneLockIsTheOthersNextAnswer) {
    StartLocks();
    LetterCollection& letters = curriculum().letterCollection;
    // A new child's first padlock has one keyhole, so nothing was chosen and the letter must not
    // count.
    Solve(TestType::PlateLock);
    EXPECT_THAT(letters.GetPartiallyCollectedAlphabet(), testing::IsEmpty()) << "It had no rivals";

    // Lifts both locks to scores that bring rivals, so that letters are collected from here on.
    for (const TestType test : choiceLocks) Record(test).AddScore(6);
    const std::string letter = Solve(TestType::PlateLock)[0];
    EXPECT_EQ(Solve(TestType::SpinnerLock)[0], letter);
    // A letter counts as collected once it has been solved in both locks; after the first it is
    // only partly collected.
    EXPECT_THAT(letters.GetCollectedAlphabet(), testing::ElementsAre(letter));

    const std::string next = Solve(TestType::SpinnerLock)[0];
    // Now the spinner goes first and the padlock needs two attempts. The letter leaves the partial
    // list all the same, but the padlock's streak falls to 0.
    EXPECT_EQ(Solve(TestType::PlateLock, 2)[0], next);
    EXPECT_THAT(letters.GetPartiallyCollectedAlphabet(), testing::IsEmpty());
    EXPECT_EQ(Record(TestType::PlateLock).streak(), 0);
}

TEST_F(ProgressionTest, AFaultyLadderStillGivesFairPuzzles) {
    StartLocks();
    auto& levels = Progression::instance().levels;
    // No word has 40 letters and nine keys are too many, so the only level cannot be followed. A
    // puzzle must still come out, with one letter as its only entry.
    levels = {{.ruleset = {{.rule = {.letterCount = 40}}}, .spinnerLock = {.keyCount = 9}}};
    // A new child's score of -1 lies below any level and must give the first one, not an index out
    // of range.
    EXPECT_EQ(Progression::GetLevelIndexForScore(TestType::PlateLock, -1), 0);
    for (const TestType test : choiceLocks)
        EXPECT_THAT(Solve(test), testing::ElementsAre(testing::SizeIs(1)));

    // These three sound alike, so all but the answer must be found in the full alphabet.
    for (const char* letter : {"c", "k", "q"}) {
        for (const TestType test : choiceLocks)
            curriculum().letterCollection.CollectLetter(letter, test);
    }
    levels[0].ruleset = {{.rule = {.alphabet = AlphabetType::CollectedLetters}}};
    // More keyholes than a padlock takes: the nine asked for must be cut to six. The spinner's
    // nine keys are likewise cut to three below.
    levels[0].plateLock.keyholeOverride = 9;
    // The draw is random, so it is repeated to make a rare unfair puzzle likely to show.
    for (int i = 0; i < 50; i++) {
        const Puzzle puzzle = Progression::GetPuzzle(TestType::PlateLock, 0);
        EXPECT_EQ(puzzle.size(), 6u);
        ExpectFair(puzzle);
    }
    EXPECT_EQ(Progression::GetPuzzle(TestType::SpinnerLock, 0).size(), 3u);
}

TEST_F(ProgressionTest, TheTraceSaysWhatEachPuzzleWasDrawnFromAndWhetherItScored) {
    StartLocks();
    auto& levels = Progression::instance().levels;
    // No vowel has nine letters, so the draw falls back to a single letter of the full alphabet.
    // That is shorter than the two letters needed for scoring, so the score stays at -1.
    levels = {{.minimumWordLengthForScoring = 2,
               .ruleset = {{.rule = {.alphabet = AlphabetType::Vowels, .letterCount = 9}}}}};
    const std::string letter = Solve(TestType::PlateLock)[0];
    EXPECT_TRUE(Logged("9 letter word using the Vowels alphabet: No words available!"));
    EXPECT_TRUE(Logged("Generated " + letter + " with rule Letter using the Full alphabet."));
    EXPECT_TRUE(Logged("Didn't reach the minimum puzzle length to progress."));
    EXPECT_EQ(Record(TestType::PlateLock).score(), -1);

    // Nothing is collected yet, so each alphabet of the collection falls through to a wider one.
    levels[0].minimumWordLengthForScoring = 1;
    levels[0].ruleset = {{.rule = {.alphabet = AlphabetType::PartiallyCollectedLetters}}};
    Solve(TestType::PlateLock);
    EXPECT_TRUE(
        Logged("Letter using the PartiallyCollectedLetters alphabet.: Falling through to "
               "Uncollected Letters"));
    EXPECT_TRUE(Logged("PlateLock progression score is now: " +
                       std::to_string(Record(TestType::PlateLock).score())));
    levels[0].ruleset = {{.rule = {.alphabet = AlphabetType::CollectedLetters}}};
    Solve(TestType::SpinnerLock);
    EXPECT_TRUE(
        Logged("Letter using the CollectedLetters alphabet.: Falling through to the full "
               "alphabet"));

    // Chances are relative to their sum: 1 and 3 make 4, so the shares are printed as 0.25 and
    // 0.75. The second entry names no rule and so shows the default, a letter of the full
    // alphabet.
    levels[0].ruleset = {{.rule = {.letterCount = 2}, .chance = 1}, {.chance = 3}};
    EXPECT_EQ(levels[0].GetOdds(),
              "Chance Total: 4\n0.25%:\t2 letter word using the Full alphabet\n"
              "0.75%:\tLetter using the Full alphabet.");
    // A sum of 0 allows no shares, so a message must come instead of a division.
    levels[0].ruleset = {{.chance = 0}};
    EXPECT_EQ(levels[0].GetOdds(), "Invalid Range!");
}

TEST_F(ProgressionTest, KeyholesAndPoints) {
    const Tumo::Progression::PlateLockSet formula;
    // Each row holds level, points and the expected count. At level 4 the count climbs from 2 at
    // no points to 6 at ten, and is back at 3 with the eleventh.
    for (const auto [level, points, count] : {std::array{0, -1, 1},
                                              {4, 0, 2},
                                              {4, 3, 3},
                                              {4, 4, 4},
                                              {4, 10, 6},
                                              {4, 11, 3},
                                              {12, 9, 6}})
        EXPECT_EQ(formula.GetKeyholeCount(level, points), count) << level << ", " << points;
    // Each row holds attempts, streak and the expected points. A first try earns 1, or 2 once the
    // streak has reached 12. Further attempts cost points whatever the streak, 1 for the second
    // try, but seven attempts cost no more than 2.
    for (const auto [attempts, streak, points] :
         {std::array{1, 0, 1}, {1, 11, 1}, {1, 12, 2}, {2, 12, -1}, {7, 0, -2}})
        EXPECT_EQ(Progression::instance().GetPointsValue(attempts, streak), points);
}

}  // namespace
