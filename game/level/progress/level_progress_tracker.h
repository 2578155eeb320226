#pragma once

#include <functional>

#include "platform/scene/behaviour.h"

/// Watches for the four things that complete a level fully: all bubbles solved, all crystals
/// destroyed, all locks opened and all letters eaten. It announces each as it is done.
class LevelProgressTracker final : public Behaviour {
public:
    enum class Chore { Bubbles, Crystals, Locks };

    static inline Ref<LevelProgressTracker> instance;

    /// Lets an obstacle say how many of its kind are still to be dealt with in the scene. Each kind
    /// adds its counter once, when the app starts.
    static void AddCounter(Chore chore, std::function<int()> countLeft);
    static int GetNumberLeft(Chore chore);
    /// For a lock that has opened without being solved.
    static void CheckLocks();

    /// All false without a tracker.
    static bool allBubblesComplete() { return instance && instance->bubblesComplete_; }
    static bool allCrystalsComplete() { return instance && instance->crystalsComplete_; }
    static bool allLocksComplete() { return instance && instance->locksComplete_; }
    static bool allWordsComplete() { return instance && instance->wordsComplete_; }
    static bool CheckLevelCompletion();

private:
    void OnCreate() override;

    void OnBubbleSolved();
    void OnCrystalDestroyed();
    void OnLockSolved();
    void OnWordCollected();
    void OnLevelBuilderFinished();

    bool bubblesComplete_ = false;
    bool crystalsComplete_ = false;
    bool locksComplete_ = false;
    bool wordsComplete_ = false;
};
