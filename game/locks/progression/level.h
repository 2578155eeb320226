#pragma once

#include <vector>

#include "game/locks/progression/rule.h"

namespace Tumo::Progression {

struct PlateLockSet {
    static constexpr int mostKeyholes = 6;

    bool isValid = true;
    /// At 0, the keyholes follow the level and the score.
    int keyholeOverride = 0;

    int GetKeyholeCount(int level, int points) const;
    void Describe(JsonFields& f);
};

struct SpinnerLockSet {
    static constexpr int mostKeys = 3;

    bool isValid = true;
    int keyCount = 1;

    void Describe(JsonFields& f);
};

/// One rung of the ladder: how many words its puzzles have, and the rules that draw them.
struct Level {
    struct RuleSet {
        Rule rule;
        /// Its weight among the level's rules.
        float chance = 1;
        /// Its weight and its rule, as the developer's panels show it.
        std::string displayName() const;

        void Describe(JsonFields& f);
    };

    int minimumWordLengthForScoring = 1;
    /// The score at which a child comes to this level.
    int pointsRequirement = 0;
    std::vector<RuleSet> ruleset;
    PlateLockSet plateLock;
    SpinnerLockSet spinnerLock;

    bool IsValidForTest(TestType test) const;
    int GetWordCount(TestType test, int points, int levelIndex) const;
    /// Never empty, but short of the count if the rules run out of words. The forced rule gives
    /// the answer while a letter has been solved in the other lock only.
    Puzzle GetWords(PuzzleInfo info, const Rule& forcedProgressionRule) const;
    /// The sum of the chances, and each rule's share of it, a line each.
    std::string GetOdds() const;

    void Describe(JsonFields& f);
};

}  // namespace Tumo::Progression
