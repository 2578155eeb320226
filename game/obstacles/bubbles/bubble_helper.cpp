/*
 * Guides a beginner with a moving trail of sparkles between the first two bubbles that spawn.
 * Spawn events fill the list, the second one starts a delay, and its end builds the hint, which
 * OnUpdate() then moves in a loop. The first merge disables the behaviour, and OnDisable() undoes
 * the subscriptions, the delay and the hint.
 */
#include "game/obstacles/bubbles/bubble_helper.h"

#include "game/foundation/effects/indication_helper.h"
#include "game/level/builder/level_container.h"
#include "game/obstacles/bubbles/bubble_object.h"
#include "platform/render/particles/particle_emitter.h"
#include "platform/scene/template.h"

namespace {
constexpr float secondsUntilHint = 2;
constexpr float hintSpeed = 5;
constexpr float arrivalDistance = 0.5f;
constexpr float trailScale = 0.5f;
}  // namespace

void BubbleHelper::OnCreate() {
    // It shows as the curtain opens on the level.
    if (BubbleObject::NumberOfSolvedResults() == 0) KeepTapHintReady(*sceneObject(), trailScale);
}

void BubbleHelper::OnEnable() {
    BubbleObject::On_BubbleSpawn.Subscribe(this, &BubbleHelper::OnBubbleSpawn);
    BubbleObject::On_BubbleMerged.Subscribe(this, [this] { SetEnabled(false); });
}

void BubbleHelper::OnDisable() {
    BubbleObject::On_BubbleSpawn.Unsubscribe(this);
    BubbleObject::On_BubbleMerged.Unsubscribe(this);
    delay_.Cancel();
    if (indicationHelper_) indicationHelper_->sceneObject()->SetActive(false);
}

void BubbleHelper::OnBubbleSpawn(const Ref<BubbleObject>& bubble) {
    if (BubbleObject::NumberOfSolvedResults() > 0) return;
    bubbles_.push_back(bubble);
    // Exactly two, so that later bubbles do not start the delay again. The hint stays with the
    // first pair.
    if (bubbles_.size() == 2)
        delay_ = CallAfter(this, secondsUntilHint, [this] { ShowIndicator(); });
}

void BubbleHelper::ShowIndicator() {
    // The bubble may have gone during the delay.
    if (!bubbles_[1]) return;
    Assemble([this] {
        indicationHelper_ = AddTapHint(LevelContainer::TryFindTransform());
        const auto& trail = indicationHelper_->sceneObject();
        trail->name = "Drag Hint";
        trail->SetLocalScale(trailScale, trailScale);
        trail->SetPosition(bubbles_[1]->sceneObject()->position2D());

        ParticleSettings& sparkles = indicationHelper_->indicationParticle()->settings;
        sparkles.shapeSize = {};
        // Sparkles come from movement alone: at 0.5 for each unit and a speed of 5 units a second,
        // 2.5 a second.
        sparkles.rate = 0;
        sparkles.rateOverDistance = 0.5f;
        sparkles.simulationSpeed = 2;
        sparkles.worldSpace = true;
    });
}

void BubbleHelper::OnUpdate() {
    // The hint exists only once two bubbles are listed, so testing it first makes the two indices
    // valid.
    if (!indicationHelper_ || !bubbles_[0] || !bubbles_[1]) return;
    const auto& trail = indicationHelper_->sceneObject();
    // Read anew in each frame, since the bubble may drift or be dragged.
    const Vec2 end = bubbles_[0]->sceneObject()->position2D();
    trail->SetPosition(Math::MoveTowards(trail->position2D(), end, hintSpeed * Time::deltaTime()));
    if (glm::distance(trail->position2D(), end) > arrivalDistance) return;

    // The jump back must leave no trail.
    trail->SetActive(false);
    trail->SetPosition(bubbles_[1]->sceneObject()->position2D());
    trail->SetActive(true);
}
