#include "game/locks/writing/character.h"

#include <algorithm>

#include "platform/input/touches.h"
#include "platform/ui/ui_rect.h"

namespace Tamrion::WritingLock {
namespace {

constexpr float offsetCorrectionRate = 2;
/// The stretch of the path, round the next point, on which the character has not strayed. A point
/// is reached from some way before it, so the stretch begins behind the last one.
constexpr int pointsBehind = 3;
constexpr int pointsAhead = 5;

}  // namespace

const PathPoint& Character::At(int index) const {
    return path_[std::clamp<std::ptrdiff_t>(index, 0, std::ssize(path_) - 1)];
}

void Character::OnPathSpawned(const Path& path) {
    path_ = path;
    MoveTo(current().point);
}

Vec2 Character::FingerPosition(const Touch& touch) const {
    return Get<UiRect>()->parent()->ScreenToLocal(touch.position).value_or(Vec2{});
}

void Character::OnTouchStart(const Touch& touch) {
    touchOffset_ = Vec2(sceneObject()->localPosition()) - FingerPosition(touch);
}

void Character::Follow(const Touch& touch) {
    const Vec2 position = FingerPosition(touch) + touchOffset_;
    touchOffset_ = Math::Lerp(touchOffset_, Vec2{}, Time::deltaTime() * offsetCorrectionRate);
    MoveTo(position);

    while (glm::distance(position, target().point) <
           acceptedDistanceFromPoint * workingScaleFactor()) {
        controller()->SafeBroadcast(&IMessageReceiver::OnPathPointReached, targetIndex_++);
        if (isComplete()) {
            LetGo();
            return controller()->SafeBroadcast(&IMessageReceiver::OnComplete);
        }
        if (target().stroke != current().stroke) {
            targetIndex_++;
            LetGo();
            return controller()->SafeBroadcast(&IMessageReceiver::OnFingerLift, current());
        }
    }
    if (!IsOffPath(position)) return;
    LetGo();
    controller()->SafeBroadcast(&IMessageReceiver::OnReset);
}

bool Character::IsOffPath(Vec2 position) const {
    for (int i = targetIndex_ - pointsBehind; i <= targetIndex_ + pointsAhead; i++) {
        if (At(i).stroke == target().stroke &&
            glm::distance(position, At(i).point) <= offPathTolerance)
            return false;
    }
    return true;
}

void Character::LetGo() {
    controller()->EndTouch();
    MoveTo(current().point);
}

void Character::MoveTo(Vec2 position) {
    sceneObject()->SetLocalPosition(position);
    // By the path rather than by the finger, whose wobble would flip it to and fro.
    const float heading = target().point.x - current().point.x;
    if (std::abs(heading) > 1) sceneObject()->SetLocalScale(Math::Sign(heading), 1);
}

}  // namespace Tamrion::WritingLock
