/*
 * Runs endless tweens on the four legs that are not hands, and lets the spider's states set the
 * mood, which picks the eyes and the speed of those tweens. The hands are turned step by step from
 * outside, by whoever holds something. Suspension pauses the tweens and leaves the eyes as they
 * are.
 */
#include "game/obstacles/spider/spider_animation.h"

#include <algorithm>
#include <cmath>

#include "game/obstacles/spider/spider_behaviour.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"

namespace Tamrion::Spider {

namespace {

constexpr float closedHandAngle = 30;
constexpr float degreesPerUnitOfWidth = 16;
constexpr float handSpeed = 0.3f;
/// The eyes are shut while a slow sine is above this.
constexpr float blinkAbove = 0.99f;

// Swings a leg from where it stands to a random angle, 20 to `widest` degrees in the negative
// direction, and back. Angle and time are drawn for each leg, which keeps them out of step.
Tween Wiggle(const Ref<SceneObject>& leg, float widest, float quickest, float slowest, Ease ease) {
    constexpr float narrowest = 20;
    const float angle = -Random::Range(narrowest, widest);
    return Tween::LocalRotate(leg, angle, Random::Range(quickest, slowest))
        .SetRelative()
        .SetEase(ease)
        .SetLoops(Tween::forever, Tween::Loop::Yoyo);
}

}  // namespace

void SpiderAnimation::OnStart() {
    legAnimations_ = {Wiggle(leftLegs[1], 30, 0.25f, 1.5f, Ease::InOutQuad),
                      Wiggle(rightLegs[1], 30, 0.5f, 1, Ease::InOutSine),
                      Wiggle(leftLegs[2], 35, 0.5f, 1.5f, Ease::InOutQuad),
                      Wiggle(rightLegs[2], 35, 0.25f, 1.5f, Ease::InOutSine)};
    // The states are made just before onInit is raised, so they can't be subscribed to yet.
    sceneObject()->GetInParents<SpiderBehaviour>()->onInit.Subscribe(
        this, &SpiderAnimation::SubscribeAnimations);
}

// Fling sets no mood: it is entered from drag, so the spider flies off still alert.
void SpiderAnimation::SubscribeAnimations() {
    const auto feelIn = [this](const auto& state, Mood mood) {
        state->onEnterEvent.Subscribe(this, [this, mood] { SetMood(mood); });
    };
    const auto& states = sceneObject()->GetInParents<SpiderBehaviour>()->states;
    feelIn(states.drag, Mood::Alert);
    feelIn(states.idle, Mood::Sleepy);
    feelIn(states.spring, Mood::Scared);
    feelIn(states.hide, Mood::Safe);
    feelIn(states.creep, Mood::Scared);
    feelIn(states.stun, Mood::Sleepy);
}

void SpiderAnimation::SetMood(Mood mood) {
    const auto found = std::ranges::find(moodProperties, mood, &MoodProperties::mood);
    if (found == moodProperties.end()) {
        Log::Error("SpiderAnimation: Looks like you've forgotten to initialize the Spider Moods!");
        return;
    }
    eyes->SetSprite(found->eyes);
    for (const Tween& leg : legAnimations_) leg.SetTimeScale(found->animationSpeed);
}

void SpiderAnimation::HoldOnToObject(float width) {
    // Wider things leave the hands more open: a width of 1 gives 14 degrees, a width of 2 gives
    // -2. A call covers 0.3 of the way that is left, so it takes repeated calls to get there.
    const float angle = closedHandAngle - degreesPerUnitOfWidth * width;
    for (const auto& hand : {leftLegs[0], rightLegs[0]})
        hand->SetLocalAngle(Math::LerpAngle(hand->localAngle(), angle, handSpeed));
}

void SpiderAnimation::OnUpdate() {
    // The sine comes round every 3.14 seconds, and the eyes are shut for about 0.14 of them.
    if (!isSuspended()) eyes->SetEnabled(std::sin(2 * Time::time()) < blinkAbove);
}

void SpiderAnimation::OnSuspended() {
    for (const Tween& leg : legAnimations_) leg.Pause();
}

void SpiderAnimation::OnUnsuspend() {
    for (const Tween& leg : legAnimations_) leg.Play();
}

}  // namespace Tamrion::Spider
