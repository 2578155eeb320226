#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/foundation/suspension/quick_suspend_base.h"
#include "platform/physics/contact_listener.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"

class LetterCannon;
class ParticleSystem;
class SpriteRenderer;
class Word;

/// A turret with a store of one of the level's vowels, which it shoots to the Verozero who eats
/// them while that is within its trigger. Its first child holds the letters, and must keep still.
class SpaceLetterCannon final : public QuickSuspendBase, public IContactListener {
public:
    /// It shoots along its right.
    Ref<SceneObject> cannonBody;
    Ref<SceneObject> cannonBarrelOuter;
    /// Where the outer barrel recoils to.
    Vec2 barrelFirePosition{};
    Ref<SceneObject> turretMouth;
    std::array<Ref<SpriteRenderer>, 2> cannonLEDOn;
    std::array<Sprite, 2> cannonLEDOff;
    Ref<ParticleSystem> muzzleFX;
    Ref<LetterCannon> letterCannon;
    /// An impulse.
    float shootForce = 10;
    float shootCooldown = 1;

    int ammo() const { return static_cast<int>(letterPool_.size()); }
    const std::string& vowel() const { return vowel_; }

    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnTriggerExit(const Ref<Collider>& other) override;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void InitCannon(const std::vector<std::string>& vowels);
    bool IsItsVerozero(const Ref<Collider>& collider) const;
    bool IsTracking() const { return followTarget_ && target_ && !isSuspended(); }
    bool IsVisible() const;
    float TargetAngle() const;
    void ShootLetter();
    void DeactivateCannon();
    void SwitchOffLights();

    std::string vowel_;
    std::vector<Ref<Word>> letterPool_;
    Ref<SceneObject> target_;
    Tween rotationTween_;
    Tween recoilTween_;
    float sleepAngle_ = 0;
    float sinceLastShot_ = 0;
    bool followTarget_ = false;
};
