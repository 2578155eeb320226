/*
 * Lets things wait in a cheap state until they are needed: KinematicUntilTouch frees its body when
 * a moving one enters its trigger, and Crushable refits its collider when it is touched.
 */
#include "game/level/watchdogs/waiting_bodies.h"

#include "platform/core/log.h"
#include "platform/geometry/outline.h"
#include "platform/input/touches.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

void KinematicUntilTouch::OnCreate() {
    Get<Body>()->SetKinematic(isKinematic);
    triggeringLayers_ =
        Resources::Load<LayerCollection>(LayerCollection::movingObjectsPath)->layerCollection;
}

void KinematicUntilTouch::EnablePhysics() {
    Get<Body>()->SetKinematic(false);
}

void KinematicUntilTouch::DisablePhysics() {
    Get<Body>()->SetKinematic(true);
}

// The other must carry a body on the same object as its collider, and that body must not be
// kinematic. Nothing here holds the body still again; that takes DisablePhysics.
void KinematicUntilTouch::OnTriggerEnter(const Ref<Collider>& other) {
    const auto mover = other->sceneObject()->Get<Body>();
    if (triggeringLayers_.Has(other->sceneObject()->layer()) && mover && !mover->isKinematic())
        EnablePhysics();
}

void Crushable::CreateCollider(float margin) {
    std::vector<PolygonCollider::Path> paths;
    for (const auto& outline : Get<SpriteRenderer>()->sprite().outlines()) {
        paths.push_back(Outlines::Simplified(outline, margin));
    }
    // Setting the paths is skipped when the sprite's outline is still the same.
    if (paths != Get<PolygonCollider>()->paths())
        Get<PolygonCollider>()->SetPaths(std::move(paths));
}

void Crushable::OnEnable() {
    Touches::onTouchDown.Subscribe(this, &Crushable::OnTouchDown);
}

void Crushable::OnDisable() {
    Touches::onTouchDown.Unsubscribe(this);
}

void Crushable::OnTouchDown(const Touch& touch) {
    constexpr float margin = 0.05f;
    // The event tells of touches anywhere, so those on other objects are dropped.
    if (touch.pickedObject != sceneObject()) return;
    Log::Info("Touched crushable");
    CreateCollider(margin);
}
