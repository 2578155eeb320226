#pragma once

#include "game/locks/writing/controller.h"

namespace Tamrion::WritingLock {

/// Tells the child's writing progress how many more touches than strokes the lock took.
class ProgressTracker final : public WritingLockComponentBase {
private:
    void OnPathSpawned(const Path& path) override { pathCount_ = path.back().stroke + 1; }
    void OnTouchStart(const Touch&) override { touchCount_++; }
    void OnComplete() override;

    int touchCount_ = 0;
    int pathCount_ = 0;
};

/// Lifts its object, the shackle, after the last stroke, and then closes the lock as solved.
class UnlockAnimation final : public WritingLockComponentBase {
public:
    Ref<AudioClip> unlockSound;
    float duration = 0.2f;
    float verticalDistance = 200;

private:
    void OnComplete() override;
};

}  // namespace Tamrion::WritingLock
