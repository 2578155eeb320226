/*
 * Carries a touch on an obstacle through its puzzle to its opening. On_TouchStart filters touches
 * and hands them to OnTouched, from which a derived class may call AttemptToUnlock; the result
 * returns to LockUpdate, which calls OnUnlocked only for a solved test. It also offers derived
 * classes a way to keep a body within the camera's limits.
 */
#include "game/obstacles/traps/trap_base.h"

#include "game/foundation/config/globals.h"
#include "game/foundation/event_helper.h"
#include "game/locks/lock_manager.h"
#include "game/save/curriculum/test_results.h"
#include "platform/camera/camera_controller.h"
#include "platform/input/touches.h"
#include "platform/physics/body.h"

using Tamrion::Helpers::EventHelper;

namespace {
constexpr float rebound = 0.1f;
}

void TrapBase::OnStart() {
    // A grouped element does not register itself, so NotifyGrouped has to come before this to have
    // an effect.
    if (!isGrouped_) RegisterSelf();
}

void TrapBase::OnEnable() {
    Touches::onTouchStart.Subscribe(this, &TrapBase::On_TouchStart);
}

void TrapBase::OnDisable() {
    Touches::onTouchStart.Unsubscribe(this);
}

void TrapBase::On_TouchStart(const Touch& touch) {
    // Once it is open, what can be touched of it is only debris.
    if (!IsSolved() && touch.pickedObject && touch.pickedObject->IsWithin(sceneObject()))
        OnTouched();
}

void TrapBase::AttemptToUnlock() {
    if (IsSolved()) return;
    LockManager::instance->StartTest(*this,
                                     [self = Ref<TrapBase>(this)](const ITestResult& result) {
                                         if (self) self->LockUpdate(result);
                                     });
}

void TrapBase::LockUpdate(const ITestResult& result) {
    LockManager::instance->HideTest(currentTestType);
    if (!result.solved) return EventHelper::onLockQuit.Raise(result);
    // Trap and LetterTrap mark themselves solved in here, so listeners to onLockSolved already
    // find them open.
    OnUnlocked();
    EventHelper::onLockSolved.Raise(result);
}

void TrapBase::InitTrapTest() {
    const auto& settings = Globals::lockSettings();
    settings.randomizeTrapTest ? InitTest() : InitTest(settings.trapTestType);
}

void TrapBase::ConfineToLevelBoundary(Body& body, const CameraLimits& boundaries, Vec2 inset) {
    const Vec2 position = body.sceneObject()->position2D();
    Vec2 allowed = position;
    // A limit that is not set does not confine. With a right limit of 10 and an inset of 2, x
    // stops at 8.
    if (boundaries.top) allowed.y = glm::min(allowed.y, *boundaries.top - inset.y);
    if (boundaries.left) allowed.x = glm::max(allowed.x, *boundaries.left + inset.x);
    if (boundaries.right) allowed.x = glm::min(allowed.x, *boundaries.right - inset.x);
    if (allowed == position) return;

    body.sceneObject()->SetPosition(allowed);
    // The correction points back inside and serves as the normal: a body leaving to the right at
    // speed 5 is slowed to 0.5 and turned to -0.5.
    body.SetVelocity(glm::reflect(body.velocity() * rebound, Math::Normalized(allowed - position)));
}
