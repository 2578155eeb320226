/*
 * Starts or stops one of two particle effects, but only when that changes whether it is playing,
 * so that asking for the same state again does not restart it.
 */
#include "game/level/environment/water_effects.h"

#include "platform/render/particles/particle_system.h"

void WaterEffects::Play(WaterEffect effect, bool play) {
    if (play == IsPlaying(effect)) return;
    play ? ParticlesOf(effect)->Play() : ParticlesOf(effect)->Stop();
}

bool WaterEffects::IsPlaying(WaterEffect effect) const {
    return ParticlesOf(effect)->isPlaying();
}

const Ref<ParticleSystem>& WaterEffects::ParticlesOf(WaterEffect effect) const {
    return effect == WaterEffect::InWater ? SplashParticleEffect : BubblesParticleEffect;
}
