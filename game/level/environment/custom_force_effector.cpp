#include "game/level/environment/custom_force_effector.h"

#include "game/foundation/layers.h"
#include "game/foundation/scenes/scene_id.h"
#include "game/level/goal/goal.h"
#include "platform/core/time.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/scene/scenes.h"

namespace {
constexpr float secondsUntilHandOver = 1.75f;
/// Long enough for what a new push moves to be moving, and so awake.
constexpr double secondsToFeelAPush = 1;
}  // namespace

void PushAlongRightOf(const SceneObject& zone, Body& body, float force) {
    const Vec2 right = Math::Normalized(Vec2(zone.TransformVector({1, 0, 0})));
    body.AddForce(right * force * Time::deltaTime() * glm::max(body.mass(), 1.f));
}

void CustomForceEffector::OnCreate() {
    isGoal_ = static_cast<bool>(sceneObject()->GetInParents<Goal>());
}

void CustomForceEffector::OnPhysicsStep() {
    heldLetters_.Step();
    if (force_ != force) {
        force_ = force;
        forceChangedAt_ = Time::time();
    }
}

void CustomForceEffector::OnTriggerStay(const Ref<Collider>& other) {
    const int layer = other->sceneObject()->layer();
    const auto body = other->body();
    const bool isEscaping =
        layer == Layers::PLAYER_LAYER && Scenes::FindLoaded(static_cast<int>(SceneId::EscapeScene));
    if (!body || other->isTrigger() || !(whatIsEffected.Has(layer) || isEscaping)) return;
    // Pushed, it would wake at every step, and the heap that it lies in with it.
    if (body->isSleeping() && Time::time() - forceChangedAt_ >= secondsToFeelAPush) return;
    const bool reversed =
        reverseForceForWords && (layer == Layers::WORD || layer == Layers::BUBBLE);
    const Vec2 way = Vec2(sceneObject()->TransformVector({1, 0, 0})) * (reversed ? -force : force);
    // The straw's draught would otherwise blow at a heap in its mouth for ever. Water and wind
    // carry a letter slowly, and always.
    if (reversed && layer == Layers::WORD && !heldLetters_.ShouldPush(*other, *body, way)) return;
    PushAlongRightOf(*sceneObject(), *body, reversed ? -force : force);
}

void CustomForceEffector::OnUpdate() {
    if (!isGoal_) return;
    const auto box = Get<BoxCollider>();
    const auto inside = Physics::Overlap(
        QueryShape::Box(box->bounds().center(), box->size(), sceneObject()->parent()->angle()),
        whatIsEffected);
    timeInside_ = inside ? timeInside_ + Time::deltaTime() : 0;
    if (timeInside_ <= secondsUntilHandOver) return;
    timeInside_ = 0;
    GoalTrigger::PassOn(inside, sceneObject()->parent());
}
