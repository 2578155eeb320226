#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/tally.h"
#include "platform/storage/json_fwd.h"

/// How hard the writing lock is for a child: it asks for longer words as the mistakes get fewer.
class LetterLockProgress final {
public:
    static constexpr int noResult = -1;

    LetterLockProgress();
    LetterLockProgress(int completionCount, int completionCountThisDifficulty,
                       int maxLettersPerWord, std::vector<int> mistakeHistory);

    Tally completionCount = 0;
    Tally completionCountThisDifficulty = 0;
    /// The difficulty.
    int maxLettersPerWord = 1;
    /// Of the latest locks, the newest first.
    std::vector<int> mistakeHistory;

    /// The mistakes a lock that still let the difficulty rise.
    float mistakeAverageThreshold() const;

    /// After each completed lock. It may raise the difficulty.
    void AddCompletionInfo(int mistakeCount);
    /// What to trace: the vowel, or later a word.
    std::string GetStringRelevantToDifficulty(const std::string& vowel) const;

    /// Nothing until the history is full.
    std::optional<float> TryGetMistakeAverage() const;
    /// Of the results there are; 0 without any.
    float ForceGetMistakeAverage() const;

    /// Words never get more letters than the current profile has chapters open.
    bool CanIncreaseDifficulty(float tolerance) const;
    bool CanDecreaseDifficulty(int tolerance) const;
    bool TryIncreaseDifficulty();
    void ForceIncreaseDifficulty();
    /// The lock never gets easier by itself.
    void ForceDecreaseDifficulty();
    void ClearMistakeHistory();

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);

private:
    void SetDifficulty(int letters);
};
