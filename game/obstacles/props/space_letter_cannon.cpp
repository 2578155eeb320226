/*
 * Waits for the level's vowels, then picks one, colours the lights by it and makes a hidden store
 * of letters. A matching Verozero that enters the trigger becomes the target, and the body turns
 * to it with a tween; once that ends, `followTarget_` lets the late update keep the aim and the
 * update fire by the cooldown. Leaving the trigger or spending the last letter brings the body
 * back to its sleeping angle. The tweens and the late update all write the same angle, so a
 * running turn is killed before another starts.
 */
#include "game/obstacles/props/space_letter_cannon.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/foundation/current_language.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/verozero_helper.h"
#include "game/level/spawners/letter_shower.h"
#include "game/level/verozero/verozero.h"
#include "game/level/words/word.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"

using Tamrion::Helpers::EventHelper;

namespace {

constexpr int fewestLetters = 12;
constexpr int mostLetters = 23;
constexpr float aimingSeconds = 0.15f;
constexpr float restingSeconds = 0.35f;
constexpr float dimmingSeconds = 0.25f;
constexpr int muzzleParticles = 3;
/// Of the view, from its bottom left.
constexpr float visibleShare = 0.9f;

}  // namespace

void SpaceLetterCannon::OnEnable() {
    EventHelper::onLevelVowelsRegistered.Subscribe(this, &SpaceLetterCannon::InitCannon);
}

void SpaceLetterCannon::OnDisable() {
    EventHelper::onLevelVowelsRegistered.Unsubscribe(this);
}

void SpaceLetterCannon::InitCannon(const std::vector<std::string>& vowels) {
    // Taken before any aiming, as the pose to go back to.
    sleepAngle_ = cannonBody->localAngle();
    // The last of several vowels is never chosen.
    vowel_ = vowels.at(Random::Range(0, static_cast<int>(vowels.size()) - 1));
    for (const auto& light : cannonLEDOn)
        light->SetColor(VerozeroHelper::GetColorByVowel(vowel_, CurrentLanguage()));

    // The upper bound of the range is exclusive, hence the `+ 1`: the store gets 12 to 23 letters.
    for (int left = Random::Range(fewestLetters, mostLetters + 1); left > 0; --left) {
        const auto letter = letterPool_.emplace_back(letterCannon->SpawnWord(vowel_));
        letter->sceneObject()->SetParent(sceneObject()->child(0));
        // Stored letters stay inactive until they are shot.
        letter->sceneObject()->SetActive(false);
    }
}

bool SpaceLetterCannon::IsItsVerozero(const Ref<Collider>& collider) const {
    const auto verozero = Verozero::Of(collider);
    return verozero && verozero->Eats(vowel_);
}

void SpaceLetterCannon::OnTriggerEnter(const Ref<Collider>& other) {
    if (ammo() == 0 || !IsItsVerozero(other)) return;
    target_ = other->sceneObject();
    // The body may still be turning back to sleep, which would pull against the new aim.
    rotationTween_.Kill();
    // The angle is fixed when the tween starts, so a target that moves during these 0.15 seconds
    // is caught up with only once following begins.
    rotationTween_ = Tween::Rotate(cannonBody, TargetAngle(), aimingSeconds).OnComplete([this] {
        followTarget_ = true;
    });
}

void SpaceLetterCannon::OnTriggerExit(const Ref<Collider>& other) {
    if (IsItsVerozero(other)) DeactivateCannon();
}

float SpaceLetterCannon::TargetAngle() const {
    return Math::AngleOf(target_->position2D() - cannonBody->position2D());
}

bool SpaceLetterCannon::IsVisible() const {
    const Vec2 seen(Camera::main()->WorldToViewport(sceneObject()->position()));
    // The viewport runs from 0 to 1, so a cannon at x = 0.95 is still on the screen but holds its
    // fire.
    return seen.x >= 0 && seen.y >= 0 && seen.x <= visibleShare && seen.y <= visibleShare;
}

void SpaceLetterCannon::OnUpdate() {
    // Out of view the wait is paused, not reset.
    if (!IsTracking() || !IsVisible()) return;
    sinceLastShot_ += Time::deltaTime();
    // Counting starts at zero, so with a cooldown of 1 the first shot too comes after a second of
    // tracking in view.
    if (sinceLastShot_ <= shootCooldown) return;
    sinceLastShot_ = 0;
    ShootLetter();
}

void SpaceLetterCannon::OnLateUpdate() {
    if (IsTracking()) cannonBody->SetAngle(TargetAngle());
}

void SpaceLetterCannon::ShootLetter() {
    // The store cannot be empty here: an empty cannon takes no target, and the last shot ends the
    // tracking.
    const auto letter = letterPool_.back();
    letterPool_.pop_back();
    const Vec2 mouth = turretMouth->position2D();
    letter->sceneObject()->SetPosition(mouth);
    letter->sceneObject()->SetAngle(0);
    letter->sceneObject()->SetActive(true);
    letter->FitColliders();
    // The direction is normalized, so the distance to the target does not change the force.
    letter->rigidbody2D()->AddImpulse(Math::Normalized(target_->position2D() - mouth) * shootForce);

    muzzleFX->Emit(muzzleParticles);
    AudioClipManager::Play(Sounds::Game_CannonShot);
    // Finishing the last recoil puts the barrel back at rest, so that repeated shots do not shift
    // its starting point.
    recoilTween_.Complete();
    // Out and back take half a cooldown each.
    recoilTween_ = Tween::LocalMove(cannonBarrelOuter, barrelFirePosition, shootCooldown / 2)
                       .SetLoops(2, Tween::Loop::Yoyo);
    if (ammo() > 0) return;
    SwitchOffLights();
    DeactivateCannon();
}

void SpaceLetterCannon::DeactivateCannon() {
    sinceLastShot_ = 0;
    followTarget_ = false;
    recoilTween_.Complete();
    // Killing the turn, rather than completing it, also keeps its callback from switching the
    // following on again.
    rotationTween_.Kill();
    rotationTween_ =
        Tween::LocalRotate(cannonBody, sleepAngle_, restingSeconds).SetEase(Ease::OutBack);
}

void SpaceLetterCannon::SwitchOffLights() {
    for (std::size_t i = 0; i < cannonLEDOn.size(); ++i) {
        Tween::Tint(cannonLEDOn[i], Color::black, dimmingSeconds)
            .OnComplete([light = cannonLEDOn[i], off = cannonLEDOff[i]] {
                light->SetSprite(off);
                light->SetAlpha(0.5f);
            });
    }
}
