/*
 * Helps the player into the straw once all letters are eaten. AddSupersuction builds everything
 * asleep: the draught is inactive and the polygon disabled. The event for the last letter leads to
 * InitiateSuperstraw, which wakes both and sets needSupersuction_, the flag without which Pulls
 * refuses everybody. From then on OnTriggerStay pulls a body on each step, until leaving the field
 * or a Verozero's entry into the goal resets it.
 */
#include "game/level/goal/goal_supersuction.h"

#include <utility>

#include "game/foundation/event_helper.h"
#include "game/foundation/layers.h"
#include "game/level/goal/straw.h"
#include "game/level/verozero/verozero_pool.h"
#include "platform/core/time.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/particles/particle_system.h"
#include "platform/tween/tween.h"

using Tamrion::Helpers::EventHelper;

namespace {

constexpr float pulseScale = 1.3f;
constexpr float pulseSeconds = 0.2f;
constexpr float returnSeconds = 0.2f;
/// A body is pulled by a point this far above it.
constexpr Vec2 handle{0, 1};

}  // namespace

void GoalSupersuction::OnEnable() {
    // This is read only on enabling, so a later change to toBeUsed has no effect until the
    // component is enabled again.
    if (!toBeUsed) return;
    initialAngle_ = sceneObject()->localAngle();
    EventHelper::onAllLettersEaten.Subscribe(this, &GoalSupersuction::InitiateSuperstraw);
    VerozeroPool::On_VerozeroEnterGoal.Subscribe(this, &GoalSupersuction::ReturnToInitialTransform);
}

void GoalSupersuction::OnDisable() {
    EventHelper::onAllLettersEaten.Unsubscribe(this);
    VerozeroPool::On_VerozeroEnterGoal.Unsubscribe(this);
}

void GoalSupersuction::InitiateSuperstraw() {
    // Letters that rain down later can all be eaten once more.
    if (std::exchange(needSupersuction_, true)) return;
    // The draught has to be the parent's first child, so AddSupersuction must go on adding it
    // before the field.
    sceneObject()->parent()->child(0)->SetActive(true);
    Get<PolygonCollider>()->SetEnabled(true);
    Tween::ScaleY(strawObject, pulseScale, pulseSeconds)
        .SetLoops(Tween::forever, Tween::Loop::Yoyo);
}

bool GoalSupersuction::Pulls(const Ref<Collider>& other) const {
    return needSupersuction_ && layerToPull.Has(other->sceneObject()->layer());
}

void GoalSupersuction::OnTriggerStay(const Ref<Collider>& other) {
    if (!Pulls(other)) return;
    // The first body is kept until ReturnToInitialTransform lets go of it, and only then can
    // another be taken up.
    if (!verozeroBody_) verozeroBody_ = other->body();
    // Points from the field to the body, so it takes a negative suctionForce to pull.
    const Vec2 direction =
        other->sceneObject()->position2D() + handle - sceneObject()->position2D();
    // Multiplying by the mass gives bodies of mass 1 or more the same acceleration. With a step of
    // 0.02 seconds and a force of -3500, a mass of 1 is pulled with 70 and a mass of 2 with 140. A
    // lighter body is pulled as if its mass were 1.
    verozeroBody_->AddForce(Math::Normalized(direction) * suctionForce * Time::deltaTime() *
                            glm::max(verozeroBody_->mass(), 1.f));
    if (rotateToPlayer) sceneObject()->SetAngle(Math::AngleOf(direction));
}

void GoalSupersuction::OnTriggerExit(const Ref<Collider>& other) {
    if (Pulls(other)) ReturnToInitialTransform();
}

void GoalSupersuction::ReturnToInitialTransform() {
    verozeroBody_ = nullptr;
    Tween::LocalRotate(sceneObject(), initialAngle_, returnSeconds);
}

void AddSupersuction(const Ref<Straw>& straw) {
    constexpr float reach = 9;
    const auto root = straw->sceneObject()->AddChild("Supersuction");
    root->SetLayer(Layers::IGNORE_RAYCAST);

    const auto draught = root->AddChild("Draught");
    // Each gust starts 8 units out, on a line turned by its angle, and blows back along that line.
    // It covers 13 * 0.6 = 7.8 units, so it fades just short of the straw. The negative angles put
    // the upper two above the level one.
    for (const float angle : {-24.f, -12.f, 0.f}) {
        const auto gust = draught->AddChild("Gust", Math::Rotated({1 - reach, 0}, angle));
        gust->SetLocalAngle(angle);
        gust->Add<ParticleSystem>(ParticleSettings{.sprite = "level/effects/streak",
                                                   .shapeSize = {1, 1.2f},
                                                   .lifetime = 0.6f,
                                                   .speed = 13,
                                                   .direction = 0,
                                                   .size = {1, 1.8f},
                                                   .alphaOverLife = {{0, 0}, {0.5f, 1}, {1, 0}}});
    }
    draught->SetActive(false);

    // The handle is added here and again to the body's position in OnTriggerStay, so the two
    // cancel out: with an upright straw, a body is drawn to a point 0.4 to the right of the
    // straw's origin, at the same height.
    const auto field = root->AddChild("Field", handle + Vec2(0.4f, 0));
    const auto polygon = field->Add<PolygonCollider>(
        PolygonCollider::Path{{-0.6f, 0}, {-reach, 3.5f}, {-reach, -2.5f}, {-0.6f, -2}});
    polygon->SetTrigger(true);
    polygon->SetEnabled(false);
    const auto suction = field->Add<GoalSupersuction>();
    suction->strawObject = straw->picture;
    suction->suctionForce = -3500;
    suction->layerToPull = LayerMask::Of(Layers::PLAYER_LAYER);
}
