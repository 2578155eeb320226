/*
 * Keeps the running score of a lock and stores it, along with the plate lock's settings, as JSON.
 */
#include "game/save/curriculum/lock_progression.h"

#include <algorithm>

#include "platform/core/math.h"
#include "platform/storage/json.h"

void LockProgression::AddScore(int points) {
    // The score is saved before it changes: from the initial -1, adding 3 appends -1 to the
    // history and makes both score and highscore 2.
    history.push_back(score_);
    score_ = Math::SaturatingAdd(score_, points);
    highscore_ = std::max(highscore_, score_);
    // Raised after the updates, so listeners see the new score and highscore.
    onScoreChanged.Raise();
}

void LockProgression::Describe(JsonFields& f) {
    f("history", history);
    f("score", score_);
    f("highscore", highscore_);
    f("streak", streak_);
}

void PlateLockProgress::Describe(JsonFields& f) {
    f("padlockAlternativeCount", padlockAlternativeCount);
    f("maxNumberOfLettersForPadlock", maxNumberOfLettersForPadlock);
    f("padlockForceSameFirstLetter", padlockForceSameFirstLetter);
    f("maxLevenshteinDistanceForPadlock", maxLevenshteinDistanceForPadlock);
    f("padlocksAnsweredCorrectly", padlocksAnsweredCorrectly);
    f("previousPadlockProgressPoint", previousPadlockProgressPoint);
    f("padlockResultHistory", padlockResultHistory);
    f("wordsAnsweredCorrectlyOnFirstTry", wordsAnsweredCorrectlyOnFirstTry);
}
