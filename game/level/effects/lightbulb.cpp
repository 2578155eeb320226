/*
 * Runs a particle system as a lamp: whether it plays is the switch, and the one entry in its
 * colour list is the tint. The intensity is kept apart and written over the alpha of whatever
 * colour comes in.
 */
#include "game/level/effects/lightbulb.h"

#include "game/content/audio/audio_clip_manager.h"
#include "platform/render/particles/particle_system.h"

void Lightbulb::OnCreate() {
    // Has to come before SetColor, which takes the alpha from here and not from the colour it is
    // given.
    intensity_ = defaultColor.a;
    SetColor(defaultColor);
    // Not Toggle, or a bulb that begins lit would make the sound.
    Shine(defaultOn);
}

void Lightbulb::Toggle(bool on) {
    Shine(on);
    if (on) AudioClipManager::Play(Sounds::Game_Lightbulb_On);
}

void Lightbulb::Shine(bool on) {
    isOn_ = light->settings.playOnEnable = on;
    on ? light->Play() : light->Stop();
}

Color Lightbulb::GetColor() const {
    // Needs a colour in the list; from OnCreate on, SetColor keeps exactly one there.
    return light->settings.colors.front();
}

void Lightbulb::SetColor(Color color) {
    light->settings.colors = {color.WithAlpha(intensity_)};
}

void Lightbulb::SetIntensity(float intensity) {
    intensity_ = Math::Clamp01(intensity);
    // Writes the present tint back, which gives it the new alpha.
    SetColor(GetColor());
}

Ref<Lightbulb> BuildLightbulb(const Ref<SceneObject>& root, float size) {
    const auto bulb = root->Add<Lightbulb>();
    bulb->light = root->Add<ParticleSystem>(ParticleSettings{.sprite = "basic/shapes/glow",
                                                             .playOnEnable = false,
                                                             .rate = 24,
                                                             .lifetime = 0.4f,
                                                             .speed = 0,
                                                             .size = {size * 0.8f, size}});
    return bulb;
}
