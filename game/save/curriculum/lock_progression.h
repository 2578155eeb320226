#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/tally.h"
#include "platform/storage/json_fwd.h"

/// A child's score with the plate lock or the spinner lock, which decides how hard that is.
class LockProgression final {
public:
    Event<> onScoreChanged;
    /// Earlier scores, the oldest first.
    std::vector<int> history{-1};

    int score() const { return score_; }
    int highscore() const { return highscore_; }
    int streak() const { return streak_; }

    void AddScore(int points);
    void SetStreak(int streak) { streak_ = streak; }

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);

private:
    int score_ = -1;
    int highscore_ = -1;
    int streak_ = 0;
};

/// The settings by which the plate lock adapts to a child.
struct PlateLockProgress {
    float padlockAlternativeCount = 1;
    int maxNumberOfLettersForPadlock = 1;
    bool padlockForceSameFirstLetter = false;
    int maxLevenshteinDistanceForPadlock = 1;
    Tally padlocksAnsweredCorrectly = 0;
    int previousPadlockProgressPoint = 0;
    StoredArray<bool, 5> padlockResultHistory;
    std::vector<std::string> wordsAnsweredCorrectlyOnFirstTry;

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);
};
