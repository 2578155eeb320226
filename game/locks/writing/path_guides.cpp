/*
 * Moves the guides along the path. A PathWalker covers the points at constant speed, and the arrow
 * and the sparkles each advance one of their own once a frame. The first touch takes the arrow off
 * its walker and ties it to the character's target, and may set the sparkles going.
 */
#include "game/locks/writing/path_guides.h"

#include <cmath>

#include "game/locks/parts/beginners_help.h"
#include "game/locks/writing/character.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/save_manager.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/ui_particles.h"

namespace Tamrion::WritingLock {
namespace {

constexpr float speed = 4 * Constants::unit;
constexpr float fingerLiftWait = 0.5f;
constexpr float resetDelay = 3;

/// In points of the path, beyond the character's next.
constexpr int arrowLead = 2;
// A share of the remaining way per second: at 60 frames a second the arrow closes about 0.27 of
// the gap each frame.
constexpr float arrowMoveRate = 16;
constexpr float rotationSpeed = 8;
constexpr float dotPulse = 0.125f;

}  // namespace

PathWalker::PathWalker(Path path) : path_(std::move(path)) {
    BeginStroke(0);
}

// The target is the point after the start, so a stroke needs at least two points.
void PathWalker::BeginStroke(std::size_t index) {
    position_ = path_[index].point;
    targetIndex_ = index + 1;
    waitTime_ = fingerLiftWait;
}

void PathWalker::Advance(float seconds) {
    if (isResting()) {
        waitTime_ -= seconds;
        // The rest at the end is followed by the one before the first stroke, so a new round
        // starts moving after 3 + 0.5 seconds.
        if (!isResting() && std::exchange(isAtEnd_, false)) BeginStroke(0);
        return;
    }
    float step = speed * seconds;
    // A long frame can pass several points. In 0.1 seconds the step is 28.8 units; a point 21.6
    // away is reached and 7.2 are left for the next.
    while (step >= glm::distance(position_, target().point)) {
        step -= glm::distance(position_, target().point);
        position_ = target().point;
        if (targetIndex_ + 1 == path_.size()) {
            isAtEnd_ = true;
            waitTime_ = resetDelay;
            return;
        }
        // What is left of the step is dropped here, as the walker now rests.
        if (path_[targetIndex_ + 1].stroke != target().stroke) return BeginStroke(targetIndex_ + 1);
        targetIndex_++;
    }
    position_ = Math::MoveTowards(position_, target().point, step);
}

void Arrow::OnUpdate() {
    if (isDemonstration_) return Demonstrate();
    Lead(Time::deltaTime() * arrowMoveRate, Time::deltaTime() * rotationSpeed);
}

void Arrow::Demonstrate() {
    walker_.Advance(Time::deltaTime());
    sceneObject()->SetLocalPosition(walker_.position());
    // During a rest the arrow turns at once, so it already points along the new stroke when it
    // sets off.
    TurnTo(walker_.direction(), walker_.isResting() ? 1 : Time::deltaTime() * rotationSpeed);
    const bool onDot = walker_.target().isDot;
    Get<Image>()->SetSprite(onDot ? "locks/pieces/dot" : "locks/pieces/arrow");
    const float pulse = dotPulse * std::sin(static_cast<float>(Time::realTime()) * 2 * Math::pi);
    sceneObject()->SetLocalScale(onDot ? 1 + pulse : 1);
}

void Arrow::OnTouchStart(const Touch&) {
    // Later touches stop here; only the first has the demonstration's sprite, scale and place to
    // undo.
    if (!std::exchange(isDemonstration_, false)) return;
    Get<Image>()->SetSprite("locks/pieces/arrow");
    sceneObject()->SetLocalScale(1);
    Lead(1, 1);
}

// Aims two points past the character's target, but not beyond its stroke: with target 7 in a
// stroke that ends at 8, the place is 8.
void Arrow::Lead(float move, float turn) {
    const auto character = controller()->character;
    const Path& path = character->path();
    const int last = static_cast<int>(path.size()) - 1;
    // It waits at the end of the stroke.
    int end = std::min(character->targetIndex() + arrowLead, last);
    while (path[end].stroke != character->target().stroke) end--;

    Get<Image>()->SetEnabled(!path[end].isDot);
    sceneObject()->SetLocalPosition(
        Math::Lerp(Vec2(sceneObject()->localPosition()), path[end].point, move));
    TurnTo(path[end].point - path[end - 1].point, turn);
}

void Arrow::TurnTo(Vec2 direction, float share) {
    // A dot has no direction, so the angle stays as it was.
    if (direction == Vec2{}) return;
    // It is drawn pointing up.
    sceneObject()->SetLocalAngle(
        Math::LerpAngle(sceneObject()->localAngle(), Math::AngleOf(direction) - 90, share));
}

void PathFollower::OnPathSpawned(const Path& path) {
    walker_ = PathWalker(path);
    sceneObject()->SetLocalPosition(walker_.position());
}

void PathFollower::OnTouchStart(const Touch&) {
    isShowing_ = NeedsBeginnersHelp(SaveManager::currentProfile()->curriculum.writingLockResults);
}

void PathFollower::OnUpdate() {
    if (!isShowing_) return;
    const bool wasResting = walker_.isResting();
    walker_.Advance(Time::deltaTime());
    sceneObject()->SetLocalPosition(walker_.position());
    const auto sparkles = Get<UiParticles>();
    sparkles->settings.emitting = !walker_.isResting();
    // A dot is over as soon as it begins, and must get its sparkle too.
    if (wasResting && !walker_.isResting()) sparkles->Emit(1);
}

}  // namespace Tamrion::WritingLock
