/*
 * Carries a clip and its settings to an AudioSource, and ends a tracked sound when its time is up.
 * The AudioObject setters only store values, and return the object so that calls chain;
 * TrackedAudioSource::Play then copies them to the source. From there OnUpdate counts down the
 * timeOutTime of the shared AudioObject, fades the source and has its scene object destroyed.
 */
#include "game/content/audio/audio_behaviours.h"

#include "game/content/audio/audio_manager.h"
#include "game/content/audio/audio_player.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/tween/tween.h"

namespace {

constexpr float fadeSeconds = 0.2f;
constexpr float pitchSpread = 0.25f;

}  // namespace

AudioObject& AudioObject::SetVolume(float value) {
    volume = value;
    return *this;
}

AudioObject& AudioObject::SetPitch(float value) {
    pitch = value;
    return *this;
}

AudioObject& AudioObject::SetPriority(int value) {
    priority = value;
    return *this;
}

AudioObject& AudioObject::SetTimeOutTime(float seconds) {
    timeOutTime = seconds;
    return *this;
}

AudioObject& AudioObject::SetDontDestroyOnLoad() {
    return SetTimeOutTime(audioClip->length());
}

bool AudioObject::IsPlaying() const {
    // Goes by the clock and not by the source, and is false until Execute has run once.
    return timeLastPlayed_ && audioClip && Time::time() - *timeLastPlayed_ < audioClip->length();
}

void AudioObject::Execute() {
    if (!audioSource) {
        Log::Error("Execute shall only be called by Audio Class");
        return;
    }
    timeLastPlayed_ = Time::time();
    audioSource->Play();
}

void TrackedAudioSource::Play(std::shared_ptr<AudioObject> audioObject) {
    audioObject_ = std::move(audioObject);
    const auto source = Get<AudioSource>();
    source->SetClip(audioObject_->audioClip);
    source->SetVolume(audioObject_->volume);
    source->SetPitch(audioObject_->pitch);
    source->SetPriority(audioObject_->priority);
    source->Play();
}

void TrackedAudioSource::ExtendDuration(float byTime) {
    if (audioObject_) audioObject_->timeOutTime += byTime;
}

void TrackedAudioSource::OnUpdate() {
    if (!audioObject_) return;
    if (audioObject_->timeOutTime > 0) audioObject_->timeOutTime -= Time::deltaTime();
    // Tested again after the subtraction, so the frame that uses up the time also starts the fade:
    // 0.01 left less a frame of 0.02 gives -0.01. With the default of -1 the sound ends at the
    // first update.
    if (audioObject_->timeOutTime > 0) return;
    // Later updates now return at the top, so the fade and the destruction are started once, and
    // ExtendDuration no longer has an effect.
    audioObject_.reset();
    Tween::Volume(Get<AudioSource>(), 0, fadeSeconds);
    sceneObject()->DestroyAfter(fadeSeconds);
}

void PlayAudioOnSpawn::OnCreate() {
    // Draws a pitch from 0.75 to 1.25 once the play has been asked for.
    Audio::AudioManager::Play(sfx)->SetPitch(Random::Range(1 - pitchSpread, 1 + pitchSpread));
}
