#include "game/level/environment/custom_force_effector.h"

#include "game/foundation/layers.h"
#include "game/level/goal/goal.h"
#include "platform/core/time.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"

namespace {
constexpr float secondsUntilHandOver = 1.75f;
}

void CustomForceEffector::OnCreate() {
    isGoal_ = static_cast<bool>(sceneObject()->GetInParents<Goal>());
}

void CustomForceEffector::OnTriggerStay(const Ref<Collider>& other) {
    const int layer = other->sceneObject()->layer();
    const auto body = other->body();
    if (!body || other->isTrigger() || !whatIsEffected.Has(layer)) return;
    const bool reversed =
        reverseForceForWords && (layer == Layers::WORD || layer == Layers::BUBBLE);
    const Vec2 right = Math::Normalized(Vec2(sceneObject()->TransformVector({1, 0, 0})));
    body->AddForce(right * (reversed ? -force : force) * Time::deltaTime() *
                   glm::max(body->mass(), 1.f));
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
