/*
 * Answers a child with sound, motion and sparkle: a clip for the narrator, a punch of an object's
 * scale, and settings for an emitter.
 */
#include "game/books/book_feedback.h"

#include "game/content/audio/audio_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/color.h"
#include "platform/render/particles/particle_settings.h"
#include "platform/tween/tween.h"

float Narrate(const Ref<AudioClip>& clip) {
    // No clip counts as 0 seconds, so the result can be added to a wait unchecked.
    return clip ? Audio::AudioManager::Play(clip, Audio::AudioChannels::Narrator)->length() : 0;
}

Tween Bounce(const Ref<SceneObject>& object, float amount) {
    constexpr float seconds = 0.3f;
    // Finishing the running tweens first keeps quick, repeated bounces from measuring their punch
    // from a swollen size.
    Tween::CompleteAll(object);
    return Tween::PunchScale(object, object->localScale() * amount, seconds, {.vibrato = 1});
}

ParticleSettings Twinkle() {
    return {
        .sprite = "basic/shapes/sparkle",
        .rate = 16,
        .lifetime = {0.5f, 0.9f},
        .speed = {8, 30},
        .size = {24, 46},
        .spin = {-90, 90},
        .colors = {Color::white, Color::Rgb(0xFFE08A)},
        .sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0.2f}},
        .unscaledTime = true,
    };
}
