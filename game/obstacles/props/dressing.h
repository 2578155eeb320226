#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

class AudioClip;

enum class EffectState { Off = -1, Rain };

/// Weather that is seen in its object's ParticleSystem and heard from its AudioSource.
class WeatherEffect final : public Behaviour {
public:
    EffectState effectState = EffectState::Off;
    /// By state.
    std::vector<Ref<AudioClip>> weatherEffectAudioClips;
    float soundFXsVolume = 1;
    /// Whether a change of the volume is heard at once.
    bool allowVolumeChangeRuntime = true;

    void SetStateAndPlay(EffectState state);
    void StopAllEffects();

private:
    void OnEnable() override { SetStateAndPlay(effectState); }
    void OnUpdate() override;
    void OnDisable() override { StopAllEffects(); }
};

/// Makes its object's sprite sway like a plant in the wind.
class SwayPropertySetter final : public Behaviour {
public:
    float swaySpeed = 25;
    float yOffset = 0;
    float stiffness = 5;

private:
    void OnCreate() override;
};

/// Pulses its object, out of step with its neighbours, even while the game's time stands still.
class GuideDotAnimation final : public Behaviour {
public:
    float pulseFrequency = 3;

private:
    void OnCreate() override;
    void OnUpdate() override;

    float randomOffset_ = 0;
};
