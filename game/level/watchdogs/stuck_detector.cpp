/*
 * Two watchdogs for loose things, which work in the physics steps. StuckDetector looks whether its
 * object has left the camera's limits or overlaps the ground, moves it to the start if it may, and
 * raises an event. DisableColliderUntilUnstuck keeps the boxes of an object off until there is
 * room for them. While it is at work it switches the StuckDetector beside it off, as the overlap
 * that it waits out would otherwise count as being stuck.
 */
#include "game/level/watchdogs/stuck_detector.h"

#include <algorithm>
#include <utility>

#include "game/foundation/suspension/suspension_manager.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/level/words/collectable.h"
#include "platform/camera/camera_controller.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"

namespace Tumo::Gameplay::Components {
namespace {

constexpr double discreteInterval = 2;
// Added to the whole size, so half of it lies on each side: a box 1 wide is tested as 1.1.
constexpr float clearance = 0.1f;

// A limit may be absent, and then it bounds nothing on that side.
CameraLimits LevelLimits() {
    const auto camera = CameraController::current();
    return camera ? camera->limits : CameraLimits();
}

}  // namespace

void StuckDetector::OnCreate() {
    SuspensionManager::Register(this);
    body_ = Get<Body>();
}

// Asking changes the answer, so it may be asked just once per step. The first step asleep gives
// false and sets the flag, the next ones give true, and waking clears it. Without a body this is
// always false.
bool StuckDetector::IsAtRest() {
    const bool asleep = body_ && body_->isSleeping();
    if (!asleep) lookedAtAsleep_ = false;
    return asleep && std::exchange(lookedAtAsleep_, true);
}

void StuckDetector::OnPhysicsStep() {
    // One that has to be stuck for a while is timed in every step, asleep or awake.
    if (isSuspended_ || (frequency == Frequency::Discrete && IsAtRest())) return;
    // Checked in each step that gets here; the two-second interval holds back just the overlap
    // test below.
    if (catchOutOfBounds && IsOutOfBounds()) return Rescue(onOutOfBounds);
    // One that has just fallen asleep is looked at once more, however soon.
    if (frequency == Frequency::Discrete && Time::time() - lastCheckTime_ < discreteInterval &&
        !lookedAtAsleep_)
        return;

    lastCheckTime_ = Time::time();
    if (IsStuck()) {
        // With a timeout of 1 and steps of 0.25, four stuck steps fill the time and the fifth
        // rescues. A timeout of 0 rescues in the first.
        if (frequency == Frequency::Continious && activeTime_ < timeout) {
            activeTime_ += Time::deltaTime();
            return;
        }
        Rescue(onStuck);
    }
    // Reached after a rescue or a look that found it free, so the stuck time has to be unbroken.
    activeTime_ = 0;
}

Rect StuckDetector::Bounds() const {
    if (const auto collider = Get<Collider>()) return collider->bounds();
    if (const auto renderer = Get<Renderer>()) return renderer->bounds();
    return Rect::FromCenter(position(), {1, 1});
}

// Falls back to the position if the chosen component is missing.
Vec2 StuckDetector::OriginPoint() const {
    if (origin == Origin::ColliderCenter && Get<Collider>())
        return Get<Collider>()->bounds().center();
    if (origin == Origin::RendererCenter && Get<Renderer>())
        return Get<Renderer>()->bounds().center();
    return position();
}

bool StuckDetector::IsOutOfBounds() const {
    const auto [left, right, bottom, top] = LevelLimits();
    const Vec2 at = position();
    // Nearly always the position settles it, and spares the measuring.
    if ((!left || at.x >= *left) && (!right || at.x <= *right) && (!bottom || at.y >= *bottom) &&
        (!top || at.y <= *top)) {
        return false;
    }
    // It is out only when the whole of it is past a limit. With the left limit at 0, a centred box
    // 1 wide is still in at x = -0.4 and out at -0.6.
    const Rect bounds = Bounds();
    return (left && bounds.max.x < *left) || (right && bounds.min.x > *right) ||
           (top && bounds.min.y > *top) || (bottom && bounds.max.y < *bottom);
}

bool StuckDetector::IsStuck() const {
    const QueryShape shape = detectionMethod == DetectionMethod::Point
                                 ? QueryShape::Point(OriginPoint())
                                 : QueryShape::Box(OriginPoint(), Bounds().size(),
                                                   Math::AngleOf(Vec2(sceneObject()->up())));
    return std::ranges::any_of(
        Physics::OverlapAll(shape, collisionLayers), [&](const Ref<Collider>& other) {
            // The shape lies within the object itself, whose own colliders must not count.
            return other->sceneObject() != sceneObject() && !(ignoreTriggers && other->isTrigger());
        });
}

// The event comes last, so listeners find the object already moved. It is raised even if nothing
// was moved.
void StuckDetector::Rescue(const Event<>& reason) {
    if (teleportToStraw && StartLocation::instance) {
        sceneObject()->SetRotation(Math::noRotation);
        SetPosition(StartLocation::instance->sceneObject()->position2D());
        // With the speed that flung it out, it would only be lost again.
        if (const auto body = Get<Body>()) body->Stop();
    }
    reason.Raise();
}

void DisableColliderUntilUnstuck::OnEnable() {
    SetBoxesEnabled(false);
    skipFirstFrame_ = false;
    Get<Body>()->WakeUp();
    if (const auto detector = Get<StuckDetector>()) detector->SetEnabled(false);
}

// Also runs through the SetEnabled(false) that ends OnPhysicsStep, so there the detector returns
// after the boxes are on.
void DisableColliderUntilUnstuck::OnDisable() {
    if (const auto detector = Get<StuckDetector>()) detector->SetEnabled(true);
}

void DisableColliderUntilUnstuck::OnPhysicsStep() {
    // The flag starts as false, which makes the first step after enabling return here; later steps
    // go on.
    if (!std::exchange(skipFirstFrame_, true)) return;
    const auto top = LevelLimits().top;
    // Above the top of the level it waits until it has come down, however much room there is.
    if ((top && sceneObject()->position().y > *top) || !IsClear()) return;

    SetBoxesEnabled(true);
    if (const auto collectable = Get<Collectable>()) collectable->clampToCameraBoundary = true;
    SetEnabled(false);
}

void DisableColliderUntilUnstuck::SetBoxesEnabled(bool enabled) {
    for (const auto& box : sceneObject()->GetAll<BoxCollider>()) box->SetEnabled(enabled);
}

bool DisableColliderUntilUnstuck::IsClear() const {
    for (const auto& box : sceneObject()->GetAll<BoxCollider>()) {
        const auto shape = QueryShape::Box(box->bounds().center(), box->size() + clearance,
                                           sceneObject()->angle());
        for (const auto& other : Physics::OverlapAll(shape, testLayers)) {
            if (other->sceneObject() != sceneObject() && !other->isTrigger()) return false;
        }
    }
    return true;
}

}  // namespace Tumo::Gameplay::Components
