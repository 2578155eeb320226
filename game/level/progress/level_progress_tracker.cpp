/*
 * Keeps track of which of a level's four chores are done and announces each one. Bubbles, crystals
 * and locks are counted by functions registered through AddCounter, words by ScoreManager. Each
 * event leads to a fresh count, and at zero the chore's flag is set and its own event raised. The
 * flags are only ever set here, not cleared.
 */
#include "game/level/progress/level_progress_tracker.h"

#include <map>

#include "game/foundation/event_helper.h"
#include "game/level/progress/score_manager.h"
#include "platform/core/static.h"

using Tamrion::Helpers::EventHelper;

namespace {
Static<std::multimap<LevelProgressTracker::Chore, std::function<int()>>> counters;
}

void LevelProgressTracker::AddCounter(Chore chore, std::function<int()> countLeft) {
    counters->emplace(chore, std::move(countLeft));
}

int LevelProgressTracker::GetNumberLeft(Chore chore) {
    // Several counters may share a chore: 2, 0 and 3 left make 5. With none registered the sum is
    // 0, which counts as done.
    int left = 0;
    for (const auto& [counted, count] : *counters) {
        if (counted == chore) left += count();
    }
    return left;
}

void LevelProgressTracker::CheckLocks() {
    if (instance) instance->OnLockSolved();
}

bool LevelProgressTracker::CheckLevelCompletion() {
    return allBubblesComplete() && allCrystalsComplete() && allLocksComplete() &&
           allWordsComplete();
}

void LevelProgressTracker::OnCreate() {
    instance = this;
    EventHelper::onBubbleSolved.Subscribe(this, &LevelProgressTracker::OnBubbleSolved);
    EventHelper::onCrystalDestroyed.Subscribe(this, &LevelProgressTracker::OnCrystalDestroyed);
    EventHelper::onLockSolved.Subscribe(this, &LevelProgressTracker::OnLockSolved);
    EventHelper::onWordCollected.Subscribe(this, &LevelProgressTracker::OnWordCollected);
    EventHelper::onLevelBuilderFinished.Subscribe(this,
                                                  &LevelProgressTracker::OnLevelBuilderFinished);
}

void LevelProgressTracker::OnBubbleSolved() {
    // The bubble just solved must already be out of its counter's number, or the last one would go
    // unnoticed.
    if (GetNumberLeft(Chore::Bubbles) > 0) return;
    // Set before the event, so a listener that calls CheckLevelCompletion sees it.
    bubblesComplete_ = true;
    EventHelper::onAllBubblesSolved.Raise();
}

void LevelProgressTracker::OnCrystalDestroyed() {
    if (GetNumberLeft(Chore::Crystals) > 0) return;
    crystalsComplete_ = true;
    EventHelper::onAllCrystalsDestroyed.Raise();
}

void LevelProgressTracker::OnLockSolved() {
    if (GetNumberLeft(Chore::Locks) > 0) return;
    locksComplete_ = true;
    EventHelper::onAllLocksSolved.Raise();
}

void LevelProgressTracker::OnWordCollected() {
    const auto score = ScoreManager::instance;
    // Without a ScoreManager the words count as done, as they do with 0 of 0 vowels.
    if (score && score->GetCurrentNumberOfVowels() < score->GetTotalNumberOfVowels()) return;
    wordsComplete_ = true;
    EventHelper::onAllLettersEaten.Raise();
}

// What the level never had is done from the start.
void LevelProgressTracker::OnLevelBuilderFinished() {
    // In a level with no chores at all, CheckLevelCompletion first holds when the last of these
    // raises its event.
    OnBubbleSolved();
    OnCrystalDestroyed();
    OnLockSolved();
    OnWordCollected();
}
