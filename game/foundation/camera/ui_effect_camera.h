#pragma once

#include "platform/core/color.h"
#include "platform/scene/behaviour.h"

class Camera;
class UiParticles;

/// The layer of particle effects that go with a screen of the interface: its children are the
/// effects. It converts places on the screen, and what another camera sees, to its own space. It
/// needs no camera of its own: the canvas that it lies in draws it, and its conversions go through
/// that canvas's view.
class UIEffectCamera final : public Behaviour {
public:
    static constexpr float effectDepth = 7.5f;

    /// Empty while it is disabled.
    static inline Ref<UIEffectCamera> current;

    /// The colour of the effects of the screen that shows it.
    Color fillColor = Color::white;
    /// A child that stays when the others are cleared, if it has one.
    Ref<UiParticles> fireEffect;
    Ref<UiParticles> magicEffect;
    Vec2 effectOffset{};
    /// Where the fire rests, locally.
    Vec2 startPos{};

    /// Where to put an effect so that it covers what another camera sees at this point.
    Vec3 TranslateFromCameraToCamera(Vec3 worldPosition, const Camera& fromCamera) const;
    /// From pixels to fractions of the screen.
    static Vec2 NormaliseScreenPosition(Vec2 screenPosition);
    /// From fractions of the screen, each held to 0 to 1, to the place of its own space that the
    /// screen shows there.
    Vec3 TranslateScreenPositionToEffectPosition(Vec2 normalizedPosition) const;

    void MoveFireEffect(Vec3 effectPosition);
    void MoveMagicEffectToStart();
    /// All but the fire.
    void KillAllChildren();

private:
    void OnEnable() override;
    void OnDisable() override;
};
