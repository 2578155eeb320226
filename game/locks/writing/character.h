#pragma once

#include <algorithm>

#include "game/locks/writing/controller.h"

namespace Tamrion::WritingLock {

/// The creature that the child drags along the strokes, and the judge of the tracing. It moves
/// freely with the finger. Coming near the next point of the path is progress, which is never
/// lost; straying sends it back to the last point reached. Each stroke needs a touch of its own.
class Character final : public WritingLockComponentBase {
public:
    /// The next point counts as reached within this, shrunk by `workingScaleFactor`.
    static constexpr float acceptedDistanceFromPoint = 0.5f * Constants::unit;
    static constexpr float offPathTolerance = 0.5f * Constants::unit;

    /// Small letters and a zoomed-in camera are traced more closely, large ones no more loosely.
    float workingScaleFactor() const {
        return std::min(1.f, scaleFactor_ * orthographicScaleFactor_);
    }

    const Path& path() const { return path_; }
    /// Of the point to reach next.
    int targetIndex() const { return targetIndex_; }
    bool isComplete() const { return targetIndex_ >= std::ssize(path_); }
    /// The last point reached.
    const PathPoint& current() const { return At(targetIndex_ - 1); }
    const PathPoint& target() const { return At(targetIndex_); }

    /// In each frame of a touch. It may end that.
    void Follow(const Touch& touch);

private:
    void OnPathSpawned(const Path& path) override;
    void OnTouchStart(const Touch& touch) override;
    void OnOrthoScaleReceived(float factor) override { orthographicScaleFactor_ = factor; }
    void OnPostScaling(float scaleFactor) override { scaleFactor_ = scaleFactor; }

    const PathPoint& At(int index) const;
    Vec2 FingerPosition(const Touch& touch) const;
    bool IsOffPath(Vec2 position) const;
    void MoveTo(Vec2 position);
    void LetGo();

    Path path_;
    int targetIndex_ = 1;
    /// From the finger to the character. It shrinks, so that nothing jumps.
    Vec2 touchOffset_{};
    float scaleFactor_ = 1;
    float orthographicScaleFactor_ = 1;
};

}  // namespace Tamrion::WritingLock
