#pragma once

#include "platform/core/color.h"
#include "platform/scene/behaviour.h"

class ParticleSystem;

/// A glow that can be switched and tinted.
class Lightbulb final : public Behaviour {
public:
    bool defaultOn = false;
    /// Its alpha is the first intensity.
    Color defaultColor{0, 1, 0, 0.15f};
    Ref<ParticleSystem> light;

    /// Switching it on makes a sound.
    void Toggle(bool on);
    bool IsOn() const { return isOn_; }
    Color GetColor() const;
    /// The alpha stays the intensity.
    void SetColor(Color color);
    void SetIntensity(float intensity);

private:
    void OnCreate() override;
    void Shine(bool on);

    bool isOn_ = false;
    float intensity_ = 0.15f;
};

/// Makes an object a bulb's glow, so many units across.
Ref<Lightbulb> BuildLightbulb(const Ref<SceneObject>& root, float size);
