#pragma once

#include <string>
#include <vector>

/// Follows a child's first tries at padlocks, and moves the PlateLockProgress to match. When that
/// comes to words of four letters, the child has cracked the reading code.
///
/// It can also make a quiz to fit that progress. The padlocks of a level do not use it: their
/// words come from the Progression.
class PlateLockTaskCreator final {
public:
    using Words = std::vector<std::string>;

    void NotifyTaskCompleted(const std::string& answer, bool correctOnFirstTry);

    /// The answer first. Empty if the language has no words.
    Words GenerateTask();
    Words GenerateTask(int numberOfAlternatives, int maxLetters, int levenshteinDistance,
                       bool forceSameFirstLetter);

    /// For developers: changes the child's progress as so many real answers would, and logs it.
    void SimulatePadlockDifficulty(int simulatedAnswers, float successRate);

private:
    void PrepareForTaskGeneration();
    Words GenerateLetters(int count) const;
    Words GetSimilarWords(const std::string& correctWord, int maxLevenshteinDistance,
                          bool forceSameFirstLetter) const;

    /// By length: the letters first, then the words of two letters, and so on.
    std::vector<Words> words_;
};
