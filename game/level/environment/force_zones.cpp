/*
 * Moves or lightens what is inside an area. The wind runs on time: one routine switches its
 * collider, force and particles together, and may restart the same routine on a partner. The
 * gravity zone and the beam run on trigger contacts instead, reaching a Verozero through its pawn
 * and other things through their body. The gravity zone changes settings once on entry and once on
 * exit, while the beam acts again on every stay callback.
 */
#include "game/level/environment/force_zones.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/audio_player.h"
#include "game/foundation/camera/camera_manager.h"
#include "game/level/environment/custom_force_effector.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/verozero/verozero.h"
#include "game/level/words/word.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/particles/particle_system.h"

namespace {

constexpr float gustPitch = 0.7f;
/// How far beyond the view, in screens, a gust is still heard.
constexpr float earshot = 0.5f;
constexpr float forcePerSpeed = 100;

// Null for a trigger or for anything that is not a word, so callers can test the result alone.
Ref<Body> LetterBodyOf(const Ref<Collider>& collider) {
    return !collider->isTrigger() && collider->Get<Word>() ? collider->body() : nullptr;
}

}  // namespace

void WindControl::OnStart() {
    SetBlowing(false);
    // One that waits for its partner stays still until InitiateBurst is called on it. The others
    // begin with a lull, 3 seconds by default.
    if (windRules != Rules::WaitsForPartner) StartRoutine(Blow(burstInterval + 1));
}

void WindControl::InitiateBurst() {
    // Otherwise the old loop would go on beside the new one, and each would switch off the other's
    // gusts.
    StopAllRoutines();
    StartRoutine(Blow(0));
}

Routine WindControl::Blow(float delay) {
    if (delay > 0) co_await Seconds(delay);
    while (true) {
        SetBlowing(true);
        // The negative margin widens the view instead of narrowing it.
        if (CameraManager::instance &&
            CameraManager::instance->IsWithinView(sceneObject()->position(), -earshot)) {
            AudioClipManager::Play(Sounds::UI_RewardCards_SlamDown)->SetPitch(gustPitch);
        }
        co_await Seconds(burstInterval);
        // The partner starts as this gust ends. With an interval of 2, this one blows from 0 to 2,
        // rests until 5 and hands over at 2, 7, 12 and so on.
        if (windRules == Rules::HandsOver && thatWindControl) thatWindControl->InitiateBurst();
        StopBurst();
        co_await Seconds(burstInterval + 1);
    }
}

void WindControl::SetBlowing(bool blowing) {
    Get<BoxCollider>()->SetEnabled(blowing);
    Get<CustomForceEffector>()->force = blowing ? windForce : 0;
    const auto burstFX = sceneObject()->GetInChildren<ParticleSystem>();
    blowing ? burstFX->Play() : burstFX->Stop();
}

void GravityZone::OnTriggerEnter(const Ref<Collider>& other) {
    if (const auto verozero = Verozero::Of(other)) {
        const auto pawn = verozero->dragablePawn;
        pawn->inSpace = true;
        pawn->canFly ? pawn->SetSpaceDrag(dragValue) : pawn->SetSpaceGravity(gravityValue);
    } else if (const auto letter = LetterBodyOf(other)) {
        // One that glides along a path has no weight to lose.
        if (letter->gravityScale() == 0) return;
        // Not zero, so that OnTriggerExit still recognises the letter as one that has weight.
        letter->SetGravityScale(0.1f);
        letter->SetMass(0.25f);
        letter->SetAngularVelocity(0);
    }
}

void GravityZone::OnTriggerExit(const Ref<Collider>& other) {
    if (const auto verozero = Verozero::Of(other)) {
        verozero->dragablePawn->inSpace = false;
    } else if (const auto letter = LetterBodyOf(other); letter && letter->gravityScale() != 0) {
        // Fixed values, not the ones that the letter had on entry.
        letter->SetGravityScale(1);
        letter->SetMass(1);
        letter->SetAngularVelocity(0.05f);
    }
}

void TractorBeam::OnTriggerEnter(const Ref<Collider>& other) {
    if (const auto verozero = Verozero::Of(other)) verozero->dragablePawn->SetVelocity({});
}

void TractorBeam::OnTriggerStay(const Ref<Collider>& other) {
    const auto body = other->body();
    if (!body || body->isKinematic() || other->isTrigger()) return;
    if (const auto verozero = Verozero::Of(other))
        verozero->dragablePawn->SetVelocity({0, force / forcePerSpeed});
    // Not an alternative to the lift: a Verozero whose layer is in the mask gets both.
    if (whatIsEffected.Has(other->sceneObject()->layer()))
        PushAlongRightOf(*sceneObject(), *body, force);
}

void TractorBeam::OnTriggerExit(const Ref<Collider>& other) {
    if (const auto verozero = Verozero::Of(other)) verozero->dragablePawn->interactable = true;
}
