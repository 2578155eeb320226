#pragma once

#include "game/locks/writing/controller.h"

class Image;
class UiParticles;

// What shows the child where to trace.
namespace Tamrion::WritingLock {

/// Travels a path over and over, resting before each stroke and at the end.
class PathWalker {
public:
    PathWalker() = default;
    explicit PathWalker(Path path);

    Vec2 position() const { return position_; }
    const PathPoint& target() const { return path_[targetIndex_]; }
    /// Zero on a dot.
    Vec2 direction() const { return target().point - path_[targetIndex_ - 1].point; }
    bool isResting() const { return waitTime_ > 0; }

    void Advance(float seconds);

private:
    void BeginStroke(std::size_t index);

    Path path_;
    std::size_t targetIndex_ = 1;
    Vec2 position_{};
    float waitTime_ = 0;
    bool isAtEnd_ = false;
};

/// Shows the whole path until the first touch. From then on it runs just ahead of the character.
class Arrow final : public WritingLockComponentBase {
public:
    bool isDemonstration() const { return isDemonstration_; }

private:
    void OnUpdate() override;
    void OnPathSpawned(const Path& path) override { walker_ = PathWalker(path); }
    void OnTouchStart(const Touch&) override;
    void OnFingerLift(const PathPoint&) override { Lead(1, 1); }
    void OnComplete() override { sceneObject()->SetActive(false); }

    void Demonstrate();
    /// Covers these shares of the way to its place and its direction.
    void Lead(float move, float turn);
    void TurnTo(Vec2 direction, float share);

    PathWalker walker_;
    bool isDemonstration_ = true;
};

/// A trail of sparkles that runs along the path from a beginner's first touch on. It uses the
/// particles on its object.
class PathFollower final : public WritingLockComponentBase {
public:
    bool isShowing() const { return isShowing_; }

private:
    void OnUpdate() override;
    void OnPathSpawned(const Path& path) override;
    void OnTouchStart(const Touch&) override;

    PathWalker walker_;
    bool isShowing_ = false;
};

}  // namespace Tamrion::WritingLock
