/*
 * Lets one finger at a time pick up, carry and throw an object, and decides whether it then hangs
 * or falls. A touch on the child claims the finger, the first following move event starts the
 * carry, each physics step steers the body toward the finger, and the release restores the layer
 * and settles the body. The claimed finger and the moving flag are separate states, so a short tap
 * can be released without ever having been a carry. Squash and camera limits are applied in the
 * frame update, which subclasses must pass on. BuildBody must run before touches or updates, since
 * they use the body and colliders it makes.
 */
#include "game/rewards/furniture/dragable_obj.h"

#include <algorithm>

#include "game/foundation/layers.h"
#include "game/foundation/suspension/suspension_manager.h"
#include "game/foundation/ui/world_touches.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/verozero/verozero.h"
#include "game/rewards/houses/house.h"
#include "platform/camera/camera_controller.h"
#include "platform/input/touches.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/tween/tween.h"

namespace {

/// Speed for each unit of distance to the finger.
constexpr float moveSpeed = 6;
constexpr float normalMass = 1, heavyMass = 1000;
constexpr float smallestTouchRadius = 1.35f;
/// How near a Verozero must come to be over it.
constexpr Vec2 hoverMargin{0.3f, 1.2f};
// Without this dead zone the piece would flip back and forth while the finger is almost straight
// above it.
constexpr float turningDistance = 0.2f;
constexpr float touchSquash = 0.4f, squashSeconds = 0.3f, mostSquash = 0.3f;
constexpr float stretchPerSpeed = 1.f / 128;
/// From the camera's limits.
constexpr float headroom = 2, elbowRoom = 1, returnHeight = 4;
constexpr float limitBounce = 0.1f;

}  // namespace

// Set hangingOnWallItem before calling this, because the layer of the solid is chosen here and
// next changes only when a drag starts or ends.
void DragableObj::BuildBody(Vec2 size) {
    rigidBody2D = sceneObject()->Add<Body>();
    rigidBody2D->SetRotationFrozen(true);
    rigidBody2D->SetGravityScale(2);
    rigidBody2D->SetDrag(0.5f);
    child = sceneObject()->AddChild("Touch");
    child->SetLayer(Layers::TRANSPARENT_FX);
    child->Add<CircleCollider>(glm::max(glm::max(size.x, size.y) / 2 + 0.15f, smallestTouchRadius))
        ->SetTrigger(true);
    const auto reach = child->AddChild("Reach");
    reach->SetLayer(Layers::IGNORE_RAYCAST);
    // The margin counts on both sides, so a 2 by 1 piece gets a reach of 2.6 by 3.4.
    reach->Add<BoxCollider>(size + 2.f * hoverMargin)->SetTrigger(true);
    // Behind the touch circle, for a finger.
    const auto block = sceneObject()->AddChild("Solid");
    block->SetLocalPosition({0, 0, 0.1f});
    block->SetLayer(hangingOnWallItem ? Layers::WALL_FURNITURE : Layers::FURNITURE);
    solid = block->Add<BoxCollider>(size);
    solid->SetFriction(0.9f);
}

void DragableObj::OnCreate() {
    SuspensionManager::Register(this);
}

void DragableObj::OnEnable() {
    Touches::onTouchStart.Subscribe(this, &DragableObj::On_TouchStart);
    Touches::onTouchDown.Subscribe(this, &DragableObj::On_TouchDown);
    Touches::onTouchUp.Subscribe(this, &DragableObj::On_TouchUp);
}

void DragableObj::OnDisable() {
    for (auto* event : {&Touches::onTouchStart, &Touches::onTouchDown, &Touches::onTouchUp})
        event->Unsubscribe(this);
    assignedFingerIndex_.reset();
    if (House::instance) House::instance->NoLongerMovingObjects(this);
}

void DragableObj::On_TouchStart(const Touch& touch) {
    // A second finger cannot take over a held piece, and a suspended piece cannot be picked up, so
    // the stored body state stays valid.
    if (touch.pickedObject != child || assignedFingerIndex_ || !isDragable || isSuspended() ||
        !WorldTouches::Enabled())
        return;
    assignedFingerIndex_ = touch.fingerIndex;
    ignoreWallUntilPickedUp = false;
    // While dragged, the body can move far in one step, and continuous detection keeps it from
    // passing through thin colliders. ReleaseDrag turns it off again.
    rigidBody2D->SetContinuous(true);
    // The tween starts above mostSquash, so the clamp in SquashOnTouch holds the full squash for a
    // moment before it eases out.
    Tween::Between(this, touchSquash, 0, squashSeconds,
                   [this](float amount) { squashAmount_ = amount; });
    OnPickedUp();
}

void DragableObj::On_TouchDown(const Touch& touch) {
    // An empty optional is unequal to every index, so this also returns when no finger holds the
    // piece.
    if (touch.fingerIndex != assignedFingerIndex_) return;
    if (!WorldTouches::Enabled()) return ReleaseDrag();
    // The exchange makes this block run once per drag. It undoes what Settle did: a hung piece
    // becomes dynamic again and a heavy one light.
    if (!std::exchange(isBeingMoved_, true)) {
        solid->sceneObject()->SetLayer(Layers::MOVING_FURNITURE);
        rigidBody2D->SetKinematic(false);
        rigidBody2D->SetMass(normalMass);
        House::instance->CurrentlyMovingObjects(this);
        CameraController::current()->RemoveAllTargets();
        CameraController::current()->AddTarget(sceneObject());
    }
    targetPosition_ = touch.worldPosition();
    const float ahead = targetPosition_.x - sceneObject()->position().x;
    // With the finger 0.5 to the left the piece turns to -1, while at 0.1 it keeps the way it
    // faced.
    if (std::abs(ahead) > turningDistance) orientation_ = ahead < 0 ? -1 : 1;
}

// The speed shrinks with the distance, so a finger 0.5 away gives 3 units per second and the piece
// slows as it arrives. Setting a velocity instead of a position leaves collisions to the physics.
void DragableObj::OnPhysicsStep() {
    if (isBeingMoved_)
        rigidBody2D->SetVelocity(moveSpeed * (targetPosition_ - sceneObject()->position2D()));
}

void DragableObj::On_TouchUp(const Touch& touch) {
    if (touch.fingerIndex == assignedFingerIndex_) ReleaseDrag();
}

// Also ends a drag when world touches are switched off or the piece is suspended. The body keeps
// its last drag velocity unless Settle hangs it, and that velocity is the throw.
void DragableObj::ReleaseDrag() {
    assignedFingerIndex_.reset();
    isBeingMoved_ = false;
    rigidBody2D->SetContinuous(false);
    solid->sceneObject()->SetLayer(hangingOnWallItem ? Layers::WALL_FURNITURE : Layers::FURNITURE);
    House::instance->NoLongerMovingObjects(this);
    Settle();
    if (!rigidBody2D->isKinematic()) OnThrown();
}

bool DragableObj::CanHangHere() const {
    if (!hangingOnWallItem || ignoreWallUntilPickedUp || !CheckIfObjectInsideHouse()) return false;
    const Rect room = solid->bounds();
    // The query can find the piece's own solid, which must not count as a neighbour. An empty
    // result also means that the wall is free.
    return std::ranges::all_of(Physics::OverlapAll(QueryShape::Box(room.center(), room.size()),
                                                   LayerMask::Of(Layers::WALL_FURNITURE)),
                               [this](const Ref<Collider>& other) { return other == solid; });
}

void DragableObj::Settle() {
    rigidBody2D->SetKinematic(CanHangHere());
    // A kinematic body ignores forces but would still drift with the velocity left from the drag.
    if (rigidBody2D->isKinematic()) rigidBody2D->Stop();
    if (CheckIfObjectInsideHouse()) rigidBody2D->SetMass(heavyMass);
}

bool DragableObj::CheckIfObjectInsideHouse() const {
    return House::IsIndoors(sceneObject());
}

void DragableObj::SetSuspended(bool suspended) {
    if (suspended == isSuspended()) return;
    if (suspended) {
        // Releasing comes first, so that the stored state is that of a settled body and not of one
        // in the middle of a drag.
        if (assignedFingerIndex_) ReleaseDrag();
        suspendedBody_.emplace(*rigidBody2D, true);
    } else {
        suspendedBody_->Apply(*rigidBody2D);
        // isSuspended reads this optional, so the state must be applied before it is cleared.
        suspendedBody_.reset();
    }
}

void DragableObj::OnTriggerStay(const Ref<Collider>& other) {
    const auto verozero = Verozero::Of(other);
    // Checked on every stay and not just on entry, because a drag can begin when the Verozero
    // already overlaps the piece.
    if (verozero && verozero->dragablePawn->IsBeingDragged()) isHovering_ = true;
}

void DragableObj::OnTriggerExit(const Ref<Collider>& other) {
    // If another dragged Verozero is still inside, its next stay event sets the flag again.
    if (Verozero::Of(other)) isHovering_ = false;
}

void DragableObj::OnUpdate() {
    SquashOnTouch();
    ApplyCameraConstraints();
}

// Combines the touch squash with a stretch from vertical speed, up or down. At 32 units per second
// with no touch squash, the stretch is 0.25, so the width becomes 0.75 and the height 1.25. A
// negative orientation mirrors the width.
void DragableObj::SquashOnTouch() {
    const float stretch = isBeingMoved_ ? 0 : stretchPerSpeed * std::abs(rigidBody2D->velocity().y);
    const float squash = Math::Clamp(squashAmount_ - stretch, -mostSquash, mostSquash);
    const Vec3 scale(orientation_ * (1 + squash), 1 - squash, 1);
    if (scale != child->localScale()) child->SetLocalScale(scale);
}

void DragableObj::ApplyCameraConstraints() {
    const auto camera = CameraController::current();
    // A kinematic piece, hung or wrapped, stays where it was put even if the camera's limits
    // change.
    if (!camera || rigidBody2D->isKinematic()) return;
    const CameraLimits& limits = camera->limits;
    const Vec2 position = sceneObject()->position2D();
    // A piece that has dropped out below comes back from above: with the top at 10 it reappears at
    // a height of 6, without speed.
    if (limits.bottom && limits.top && position.y < *limits.bottom) {
        sceneObject()->SetPosition(position.x, *limits.top - returnHeight);
        return rigidBody2D->Stop();
    }
    Vec2 allowed = position;
    if (limits.top) allowed.y = glm::min(allowed.y, *limits.top - headroom);
    if (limits.left) allowed.x = glm::max(allowed.x, *limits.left + elbowRoom);
    if (limits.right) allowed.x = glm::min(allowed.x, *limits.right - elbowRoom);
    // Past this point the difference is not zero, so it can be normalized into the direction of
    // the push.
    if (allowed == position) return;
    sceneObject()->SetPosition(allowed);
    // With the right limit at 10, a piece at 9.5 is put back to 9. A velocity of (4, 2) is
    // mirrored to (-4, 2) and damped to (-0.4, 0.2).
    rigidBody2D->SetVelocity(
        limitBounce * glm::reflect(rigidBody2D->velocity(), Math::Normalized(allowed - position)));
}
