#pragma once

#include "platform/scene/behaviour.h"

class Camera;
class ParticleSystem;

/// The camera for particle effects that go with the interface. It converts places on the screen to
/// its own space, and its children are the effects.
class UIEffectCamera final : public Behaviour {
public:
    static constexpr float effectDepth = 7.5f;

    /// Empty while it is disabled.
    static inline Ref<UIEffectCamera> current;

    /// A child that stays, if it has one.
    Ref<ParticleSystem> fireEffect;
    Vec2 effectOffset{};
    /// Where the fire rests, locally.
    Vec2 startPos{};

    /// Where to put an effect so that it covers what another camera sees at this point.
    Vec3 TranslateFromCameraToCamera(Vec3 worldPosition, const Camera& fromCamera) const;
    /// From pixels to fractions of the screen.
    static Vec2 NormaliseScreenPosition(Vec2 screenPosition);
    Vec3 TranslateScreenPositionToEffectPosition(Vec2 normalizedPosition) const;

    void MoveFireEffect(Vec3 effectPosition);
    void MoveMagicEffectToStart();
    /// All but the fire.
    void KillAllChildren();

private:
    void OnEnable() override;
    void OnDisable() override;
};
