/*
 * While the place is a house, this turns the nearness of other Verozeros into hearts, greeting
 * sounds and a cue for a photo. OnUpdate asks CheckProxmityAndRelationship about each of the
 * others; an entry new to inRange_ counts as a meeting. Both partners run this code for
 * themselves, so comparing keys settles who greets first and who cues the photo.
 */
#include "game/level/pawn/heart_effects.h"

#include "game/foundation/ui/place_interface.h"
#include "game/level/verozero/sfx.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "platform/core/time.h"
#include "platform/render/particles/particle_system.h"

namespace {

constexpr float triggerDistance = 5;
constexpr float heartsPerSecond = 3;
constexpr float emissionDuration = 2;
/// Hearts a second fewer, for each second after that.
constexpr float fading = 2;
constexpr float laughCooldown = 12;
constexpr float answeringDelay = 1.25f;
constexpr float disgustDelay = 0.5f;
/// Zivu, who greets others by breaking wind.
constexpr const char* windyKey = "e";

}  // namespace

void HeartEffects::OnCreate() {
    verozero_ = sceneObject()->GetInParents<Verozero>();
    interface_ = SceneObject::FindAny<IPlaceInterface>();
    heartParticleSystem->settings.rate = 0;
    lastTriggerTime_ = prevLaughTimestamp_ = Time::realTime();
}

void HeartEffects::OnUpdate() {
    float rate = 0;
    if (interface_ && interface_->GetCurrentLocation() == Location::House &&
        VerozeroPool::instance) {
        for (const auto& other : VerozeroPool::instance->verozerosInScene) {
            // No break at the first one near: the call also keeps inRange_ up to date, so the rest
            // must be asked too.
            if (other != verozero_ && CheckProxmityAndRelationship(other)) rate = heartsPerSecond;
        }
    }
    const float overtime =
        static_cast<float>(Time::realTime() - lastTriggerTime_) - emissionDuration;
    // 2.5 s after the latest meeting, 3 - 2 * 0.5 leaves 2 hearts a second; from 3.5 s on there
    // are none, even if they still stand together.
    heartParticleSystem->settings.rate = glm::max(rate - fading * glm::max(overtime, 0.f), 0.f);
}

bool HeartEffects::CheckProxmityAndRelationship(const Ref<Verozero>& other) {
    const std::string& key = verozero_->verozeroKey;
    const std::string& otherKey = other->verozeroKey;
    if (glm::distance(verozero_->sceneObject()->position2D(), other->sceneObject()->position2D()) >
        triggerDistance) {
        inRange_.erase(otherKey);
        return false;
    }
    if (!inRange_.insert(otherKey).second) return true;

    lastTriggerTime_ = Time::realTime();
    const bool leads = key > otherKey;
    if (lastTriggerTime_ - prevLaughTimestamp_ > laughCooldown) {
        // Whoever meets "e" plays its wind at once and its own disgust 0.5 s later; "e" laughs at
        // 1.25 s. Otherwise the greater key goes first.
        const bool first = otherKey == windyKey || (key != windyKey && leads);
        StartRoutine(LaughRoutine(otherKey, first ? 0 : answeringDelay));
        prevLaughTimestamp_ = lastTriggerTime_;
    }
    // Where the keys differ just one of the pair leads, so the photo is cued once.
    if (leads && !posing_.isRunning()) posing_ = StartRoutine(PhotoRoutine(other));
    return true;
}

Routine HeartEffects::LaughRoutine(std::string otherKey, float delay) {
    co_await RealSeconds(delay);
    if (otherKey != windyKey) co_return SFX::Laugh(verozero_->verozeroKey);
    SFX::Fart(otherKey);
    co_await RealSeconds(disgustDelay);
    SFX::Unhappy(verozero_->verozeroKey);
}

Routine HeartEffects::PhotoRoutine(Ref<Verozero> other) {
    co_await RealSeconds(emissionDuration);
    if (other && inRange_.contains(other->verozeroKey)) onPosingTogether.Raise(verozero_, other);
}
