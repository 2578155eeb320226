#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/locks/progression/level.h"
#include "platform/core/event.h"
#include "platform/scene/resources.h"

enum class Language;

namespace Tumo::Progression {

/// What a solved puzzle is worth, from so many attempts on.
struct SuccessScoring {
    int attempts = 1;
    int value = 0;

    void Describe(JsonFields& f);
};

struct StreakMultiplier {
    int streak = 0;
    int multiplier = 1;

    void Describe(JsonFields& f);
};

/// A language's groups of words that sound alike. One side of every puzzle is only heard, so two
/// of a group must never meet in one.
struct ExclusionList {
    struct Exclusion {
        std::vector<std::string> words;

        void Describe(JsonFields& f);
    };

    std::vector<Exclusion> exclusions;

    void Describe(JsonFields& f);
};

/// The difficulty of the padlock and the spinner lock: a ladder of levels that a child climbs by
/// score, in each lock separately. It draws their puzzles, and scores those that are solved.
class Progression final : public DataAsset {
public:
    static constexpr const char* resourceName = "LockProgression";

    static inline Event<const Puzzle&> onTaskGenerated;

    /// The easiest first.
    std::vector<Level> levels;
    /// Both in rising order.
    std::vector<SuccessScoring> scoring;
    std::vector<StreakMultiplier> streaks;
    Rule forcedProgressionRule;
    /// Among fewer, the right letter may have been a guess.
    int minAlternativesForLetterCollection = 3;

    static Progression& instance();
    /// Nothing if there is no file.
    static std::shared_ptr<Progression> Read();

    static Puzzle GetPuzzle(TestType test, int points);
    /// Updates the current child's streak, score and letter collection.
    static void CompletePuzzle(const std::string& answer, int numberOfAlternatives, int attempts,
                               TestType test);

    /// Padlock and spinner in turn, for as long as the app runs. The first is either.
    static TestType GetNextTestType();
    /// The one that was handed out last.
    static TestType GetNextTestTypeRaw();

    /// The level by which a puzzle is scored: the child's own, but at the top the one below.
    static int GetLevelIndexForScore(TestType test, int score);
    static const ExclusionList& GetExclusionsForLanguage(Language language);

    int GetLastValidLevel(TestType test) const;
    int GetPointsValue(int numberOfAttempts, int streak) const;

    void Describe(JsonFields& f);

private:
    struct Choice {
        int level;
        /// Counted from 1, except at the top.
        int rank;
    };

    Choice Get(TestType test, int points) const;

    std::optional<TestType> nextTestType_;
    std::map<Language, ExclusionList> exclusionLists_;
};

namespace WordExclusivities {
/// The word's group in the current language, or else the word alone.
std::vector<std::string> GetExclusions(const std::string& word);
}  // namespace WordExclusivities

}  // namespace Tumo::Progression
