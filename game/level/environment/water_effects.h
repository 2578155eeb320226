#pragma once

#include "platform/scene/behaviour.h"

class ParticleSystem;

enum class WaterEffect { InWater = 0, UnderWater = 1 };

/// The splashes round a wading Verozero, and the bubbles over a diving one.
class WaterEffects final : public Behaviour {
public:
    Ref<ParticleSystem> SplashParticleEffect;
    Ref<ParticleSystem> BubblesParticleEffect;

    void Play(WaterEffect effect, bool play);
    bool IsPlaying(WaterEffect effect) const;

private:
    const Ref<ParticleSystem>& ParticlesOf(WaterEffect effect) const;
};
