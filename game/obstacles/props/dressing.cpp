/*
 * Drives three decorations: weather whose particles and sound follow one state, a sway that is set
 * up once as a sprite material, and a dot whose scale pulses in every frame.
 */
#include "game/obstacles/props/dressing.h"

#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"

void WeatherEffect::SetStateAndPlay(EffectState state) {
    effectState = state;
    if (state == EffectState::Off) return StopAllEffects();
    if (const auto particles = Get<ParticleSystem>()) particles->Play();
    // Off is -1 and has returned above, so the cast cannot wrap. Rain is 0 and takes the first
    // clip; a state without a clip is seen but not heard.
    const auto index = static_cast<std::size_t>(state);
    if (index >= weatherEffectAudioClips.size()) return;
    const auto source = Get<AudioSource>();
    source->SetClip(weatherEffectAudioClips[index]);
    source->SetVolume(soundFXsVolume);
    source->Play();
}

void WeatherEffect::StopAllEffects() {
    if (const auto particles = Get<ParticleSystem>()) particles->Stop();
    Get<AudioSource>()->Stop();
}

void WeatherEffect::OnUpdate() {
    if (allowVolumeChangeRuntime) Get<AudioSource>()->SetVolume(soundFXsVolume);
}

void SwayPropertySetter::OnCreate() {
    Get<SpriteRenderer>()->material = {
        .shader = "Sway",
        .floats = {{"_Speed", swaySpeed}, {"_Stiffness", stiffness}, {"_YOffset", yOffset}}};
}

void GuideDotAnimation::OnCreate() {
    randomOffset_ = Random::Range(0.f, pulseFrequency);
}

void GuideDotAnimation::OnUpdate() {
    constexpr float smallest = 0.7f;
    // The absolute value gives two pulses per turn of the sine. At a frequency of 3 one takes pi /
    // 3, about 1.05 seconds, and the scale runs between 0.7 and 1.
    const double pulse = std::abs(std::sin(randomOffset_ + Time::realTime() * pulseFrequency));
    const float scale = Math::Lerp(smallest, 1.f, static_cast<float>(pulse));
    sceneObject()->SetLocalScale(scale, scale);
}
