/*
 * Carries one object at a time. Taking something first lets go of the last thing, then switches
 * off collisions between the two and measures the newcomer once. From then on each update places
 * it by that size and closes the hands round it, until it turns inactive or is dropped.
 */
#include "game/obstacles/spider/spider.h"

#include <utility>

#include "game/foundation/objects/spider_holdable.h"
#include "game/level/watchdogs/stuck_detector.h"
#include "game/obstacles/spider/spider_animation.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace Tamrion::Spider {

namespace {

/// How far a thing reaches up between the hands.
constexpr float grip = 0.25f;

}  // namespace

void Spider::HoldOnToObject(const Ref<ISpiderHoldable>& object) {
    DropObject();
    objectHeld_ = object;
    object->OnSpiderGrab();
    IgnoreCollisionsWith(object->sceneObject(), true);
    heldObjectSize_ = object->GetExtents();
    UpdateHeldObjectPosition();
}

void Spider::DropObject() {
    // Emptied before anything else, so that a call back into this during the release finds nothing
    // held.
    const auto held = std::exchange(objectHeld_, nullptr);
    if (!held || held->sceneObject()->isDoomed()) return;
    const auto object = held->sceneObject();
    IgnoreCollisionsWith(object, false);
    held->OnSpiderRelease();
    object->GetOrAdd<Tumo::Gameplay::Components::DisableColliderUntilUnstuck>()->SetEnabled(true);
}

void Spider::IgnoreCollisionsWith(const Ref<SceneObject>& object, bool ignore) const {
    const auto own = sceneObject()->GetInParents<Collider>();
    for (const auto& collider : object->GetAllInChildren<Collider>())
        Physics::IgnoreCollision(own, collider, ignore);
}

void Spider::UpdateHeldObjectPosition() {
    const auto object = objectHeld_->sceneObject();
    // With a size of 1 in y, the object's position lies 0.75 from the hands, against the up of
    // heldObjectPoint.
    object->SetPosition(heldPosition() - Vec2(heldObjectPoint->up()) * (heldObjectSize_.y - grip));
    object->SetAngle(sceneObject()->angle());
}

void Spider::OnUpdate() {
    if (!isHolding()) return;
    if (!objectHeld_->sceneObject()->activeInHierarchy()) return DropObject();
    UpdateHeldObjectPosition();
    Get<SpiderAnimation>()->HoldOnToObject(heldObjectSize_.x);
}

}  // namespace Tamrion::Spider
