#include "game/level/pawn/dragable_pawn.h"

#include "game/foundation/layers.h"
#include "game/foundation/mission.h"
#include "game/foundation/suspension/suspension_manager.h"
#include "game/foundation/ui/world_touches.h"
#include "game/level/verozero/sfx.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/save/profile.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/camera/camera_controller.h"
#include "platform/core/time.h"
#include "platform/input/touches.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace {

constexpr float flyingDrag = 5;
constexpr float underWaterMass = 3.8f;
constexpr float waterProbeRadius = 0.05f;
constexpr float secondsUntilRescue = 3;
constexpr float secondsUntilHint = 3;
constexpr int lastTutorialWithHint = 3;
/// How far under the top limit it is stopped, and how far under the bottom one it is lost.
constexpr float headroom = 2;
constexpr float lostDepth = 10;
constexpr float rebound = 0.1f;
/// How far from its body, as it is drawn now or was a moment ago, a finger coming down still takes
/// it: a small finger's width, as a share of the screen's height. While the view glides, after a
/// release or a return to the start, the body moves on the screen under a finger that came down
/// where the child saw it.
constexpr float fingerWidth = 0.07f;
constexpr double secondsSeen = 0.5;

/// What a finger may come down on beside a Verozero when it is meant for it: the ground, letters,
/// water and Verozeros. Anything else may answer the touch itself, and keeps it.
bool LiesAround(const Ref<SceneObject>& picked) {
    constexpr auto around = LayerMask::Of(Layers::WATER, Layers::PLAYER_LAYER, Layers::GROUND_LAYER,
                                          Layers::ZEVO_LEGS, Layers::WORD);
    return !picked || around.Has(picked->layer());
}

}  // namespace

void DragablePawn::OnCreate() {
    verozero_ = Get<Verozero>();
    body_ = Get<Body>();
    defaults_ = {body_->gravityScale(), body_->drag(), body_->mass()};
    if (SaveManager::ProfileLoaded() && SaveManager::currentProfile()->help.simpleControls)
        canFly = true;
    SetHovering(canFly);
    SuspensionManager::Register(this);
}

void DragablePawn::OnEnable() {
    Touches::settings().repick = &DragablePawn::Repick;
    Touches::onTouchStart.Subscribe(this, &DragablePawn::On_TouchStart);
    Touches::onTouchDown.Subscribe(this, &DragablePawn::On_TouchDown);
    Touches::onTouchUp.Subscribe(this, &DragablePawn::On_TouchUp);
}

void DragablePawn::OnDisable() {
    Touches::onTouchStart.Unsubscribe(this);
    Touches::onTouchDown.Unsubscribe(this);
    Touches::onTouchUp.Unsubscribe(this);
    LoseFinger();
}

bool DragablePawn::CanBePicked() const {
    return !frozen && interactable && !IsBeingDragged() && !IsOutOfItsDepth() && !isSuspended() &&
           isActiveAndEnabled();
}

float DragablePawn::MissedBy(Vec2 screenPoint) const {
    float missed = std::numeric_limits<float>::infinity();
    for (const Seen& seen : seen_)
        missed = glm::min(missed, glm::distance(screenPoint, seen.center) - seen.radius);
    return glm::max(missed, 0.f);
}

Ref<SceneObject> DragablePawn::Repick(Vec2 screenPoint, Ref<SceneObject> picked) {
    if (!WorldTouches::Enabled()) return picked;
    const auto pawns = SceneObject::FindAll<DragablePawn>();
    const auto pawnOf = [&](const SceneObject& object) {
        const auto found = std::ranges::find_if(pawns, [&](const Ref<DragablePawn>& pawn) {
            return pawn->touchCollider->sceneObject() == &object;
        });
        return found == pawns.end() ? nullptr : *found;
    };
    if (picked) {
        if (const auto pawn = pawnOf(*picked)) {
            if (pawn->CanBePicked()) return picked;
            // One in a cage or a trap is touched through, so that a finger on it opens what holds
            // it.
            picked = Touches::PickCollider(screenPoint, [&](const Collider& collider) {
                const auto other = pawnOf(*collider.sceneObject());
                return other && !other->CanBePicked();
            });
        }
    }
    if (!LiesAround(picked)) return picked;
    Ref<DragablePawn> nearest;
    float nearestMiss = fingerWidth * Screen::height();
    for (const auto& pawn : pawns) {
        const float missed = pawn->MissedBy(screenPoint);
        if (pawn->CanBePicked() && missed <= nearestMiss) {
            nearest = pawn;
            nearestMiss = missed;
        }
    }
    return nearest ? nearest->touchCollider->sceneObject() : picked;
}

void DragablePawn::On_TouchStart(const Touch& touch) {
    if (touch.pickedObject != touchCollider->sceneObject()) return;
    if (!CanBePicked() || !WorldTouches::Enabled()) return;
    finger_ = touch.fingerIndex;
    // The view then stays still while the finger moves, and the world point under it with it: the
    // one that the screen showed under it as it came down, even if a frame that was being made
    // then has carried the view on since.
    if (const auto camera = CameraController::current()) {
        camera->ShowAsIn(touch.shownFrame);
        camera->Hold(sceneObject(), touch.worldPosition());
    }
    targetPosition_ = touch.worldPosition();
    deltaMovement_ = {sceneObject()->position2D()};
    if (VerozeroPool::instance) VerozeroPool::instance->PickVerozero(verozero_, false, false);
    BecomeWeightLess();
    body_->SetContinuous(true);
}

void DragablePawn::On_TouchDown(const Touch& touch) {
    if (frozen || finger_ != touch.fingerIndex || IsOutOfItsDepth()) return;
    if (!interactable) return ReleaseTouch();
    idleTime_ = 0;
    const auto camera = CameraController::current();
    if (camera) camera->Hold(sceneObject(), touch.worldPosition());
    targetPosition_ = camera ? camera->WithinReach(touch.worldPosition()) : touch.worldPosition();
    SFX::SetIsUnderwater(isUnderWater_);
}

void DragablePawn::On_TouchUp(const Touch& touch) {
    if (finger_ == touch.fingerIndex) ReleaseTouch();
}

void DragablePawn::ReleaseTouch() {
    // What the finger threw it with is kept, and not the pace at which the view carried it on.
    const auto camera = CameraController::current();
    if (camera && camera->held() == sceneObject())
        SetVelocity(body_->velocity() - camera->HeldPace());
    SetHovering(canFly);
    LoseFinger();
    body_->SetContinuous(false);
}

void DragablePawn::LoseFinger() {
    finger_.reset();
    if (const auto camera = CameraController::current()) camera->LetGo(sceneObject());
}

void DragablePawn::OnPhysicsStep() {
    if (isSuspended()) return;
    isWet_ = IsInWater(toes);
    isUnderWater_ = IsInWater(head);
    SetKinematic(frozen);
    if (frozen) return;

    if (IsBeingDragged()) {
        const Vec2 position = sceneObject()->position2D();
        SetVelocity(Math::ClampLength((targetPosition_ - position) * dragSpeed, maxSpeed));
        deltaMovement_ = {position, position - deltaMovement_.positionLastFrame};
    }
    body_->SetMass(isUnderWater_ && canSwim ? underWaterMass : defaults_.mass);
    SetHovering(canFly && !isUnderWater_);
}

bool DragablePawn::IsInWater(const Ref<SceneObject>& point) const {
    const auto found = Physics::Overlap(QueryShape::Circle(point->position2D(), waterProbeRadius),
                                        verozero_->WhatIsWater);
    return found && found->isTrigger();
}

void DragablePawn::OnUpdate() {
    UpdateIdleHint();

    if (IsOutOfItsDepth() && !IsBeingDragged()) waterTime_ += Time::deltaTime();
    if (waterTime_ > secondsUntilRescue && StartLocation::instance) {
        waterTime_ = 0;
        // It sinks with a splash, and comes back as from any other return, to be seen doing so;
        // but being saved from the water is not being sent back.
        SFX::Splash(SplashType::Normal);
        if (!VerozeroPool::instance)
            return sceneObject()->SetPosition(StartLocation::instance->sceneObject()->position2D());
        return VerozeroPool::instance->RescueVerozeroToStart(verozero_);
    }
    if (!frozen) ApplyCameraConstraints();
}

void DragablePawn::OnLateUpdate() {
    const auto camera = Camera::main();
    if (!camera) return;
    const double now = Time::realTime();
    while (!seen_.empty() && seen_.front().time < now - secondsSeen) seen_.pop_front();
    const Rect body = verozero_->collider->bounds();
    const float pixelsPerUnit = Screen::height() / (2 * camera->orthographicSize);
    seen_.push_back({now, Vec2(camera->WorldToScreen(Vec3(body.center(), 0))),
                     body.width() / 2 * pixelsPerUnit});
}

void DragablePawn::UpdateIdleHint() {
    const bool canBeDragged = !frozen && interactable && !isSuspended();
    idleTime_ = canBeDragged ? idleTime_ + Time::deltaTime() : 0;
    touchIndicator->SetActive(
        idleTime_ > secondsUntilHint && CurrentMission::Get() && SaveManager::ProfileLoaded() &&
        SaveManager::currentProfile()->map.missionsOnMap.tutorialProgressIndex <=
            lastTutorialWithHint);
}

void DragablePawn::ApplyCameraConstraints() {
    const auto camera = CameraController::current();
    if (!camera) return;
    const CameraLimits& limits = camera->limits;
    const Vec2 position = sceneObject()->position2D();
    if (limits.bottom && position.y < *limits.bottom - lostDepth && VerozeroPool::instance)
        return VerozeroPool::instance->TeleportVerozeroToStart(verozero_);

    Vec2 allowed = position;
    if (limits.top) allowed.y = glm::min(allowed.y, *limits.top - headroom);
    if (limits.left) allowed.x = glm::max(allowed.x, *limits.left);
    if (limits.right) allowed.x = glm::min(allowed.x, *limits.right);
    if (allowed == position) return;

    sceneObject()->SetPosition(allowed);
    const Vec2 turn{allowed.x == position.x ? 1 : -1, allowed.y == position.y ? 1 : -1};
    SetVelocity(body_->velocity() * turn * rebound);
}

Vec2 DragablePawn::GetCharacterTouchCenter() const {
    return touchCollider->bounds().center();
}

void DragablePawn::SetVelocity(Vec2 velocity) {
    body_->SetVelocity(velocity);
}

void DragablePawn::SetGravity(float scale) {
    if (!inSpace) SetSpaceGravity(scale);
}

void DragablePawn::SetDrag(float drag) {
    if (!inSpace) SetSpaceDrag(drag);
}

void DragablePawn::SetSpaceGravity(float scale) {
    body_->SetGravityScale(scale);
}

void DragablePawn::SetSpaceDrag(float drag) {
    body_->SetDrag(drag);
}

void DragablePawn::SetHovering(bool hovering) {
    SetGravity(hovering ? 0 : defaults_.gravityScale);
    SetDrag(hovering ? flyingDrag : defaults_.drag);
}

void DragablePawn::SetKinematic(bool kinematic) {
    body_->SetKinematic(kinematic);
    if (!kinematic) return;
    SetVelocity({});
    LoseFinger();
}

void DragablePawn::BecomeWeightLess() {
    SetDrag(0);
    SetGravity(0);
    SetVelocity({});
}

void DragablePawn::ResetPawn() {
    SetHovering(false);
    SetVelocity({});
    deltaMovement_ = {};
}

Routine DragablePawn::UnfreezeNextFrame() {
    co_await EndOfFrame();
    SetVelocity({});
    frozen = false;
}

void DragablePawn::SetSuspended(bool suspended) {
    if (suspended == isSuspended()) return;
    if (suspended) {
        if (IsBeingDragged()) ReleaseTouch();
        suspendedBody_.emplace(*body_, true);
    } else {
        std::exchange(suspendedBody_, std::nullopt)->Apply(*body_);
    }
}
