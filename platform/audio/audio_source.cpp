/*
 * Keeps a list of playbacks and works out from the clock, not from the device, where each one is
 * and whether it still runs. A source therefore reports the same state when there is no device to
 * play on. Start adds a playback, with a voice if a device opens, and the setters go through
 * Change, which settles positions before it alters a setting and updates the voices.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_output.h"
#include "platform/audio/sound_device.h"
#include "platform/core/time.h"

using detail::SoundDevice;
using detail::VoiceSettings;

namespace {

constexpr float lowestPitch = 0.01f;
constexpr float highestPitch = 8;
constexpr int lowestPriority = 256;

/// Unlike std::clamp, it does not let a NaN through.
float Limited(float value, float low, float high) {
    // A NaN fails this comparison and so becomes the low limit.
    return value >= low ? std::min(value, high) : low;
}

void Silence(detail::VoiceId voice) {
    if (SoundDevice* device = SoundDevice::IfOpen()) device->Stop(voice);
}

}  // namespace

// Playbacks are left out, so a copy does not take over the voices of the original.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      playOnActivation(other.playOnActivation),
      clip_(other.clip_),
      settings_(other.settings_) {}

void AudioSource::OnEnable() {
    if (playOnActivation) Play();
}

void AudioSource::SetClip(const Ref<AudioClip>& clip) {
    // Setting the same clip again lets it play on.
    if (clip == clip_) return;
    StopClip();
    clip_ = clip;
}

void AudioSource::Play() {
    // Leaves at most one playback that is not a one-shot, which StopClip and time() count on when
    // they take the first they find.
    StopClip();
    Start({.clip = clip_});
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
    Start({.clip = clip, .isOneShot = true, .volumeScale = Limited(volumeScale, 0, 1)});
}

void AudioSource::Start(Playback playback) {
    if (!playback.clip || !isActiveAndEnabled()) return;
    // All playbacks share settledAt_. If that were 5 seconds old, the new one would seem to be 5
    // seconds in already.
    Settle();
    if (SoundDevice* device = SoundDevice::Open()) {
        playback.voice = device->Start(*playback.clip, SettingsOf(playback));
    }
    playbacks_.push_back(playback);
    AudioOutput::Announce({playback.clip->name(), this, Time::realTime()});
}

void AudioSource::StopClip() {
    const auto playback = std::ranges::find(playbacks_, false, &Playback::isOneShot);
    if (playback == playbacks_.end()) return;
    Silence(playback->voice);
    playbacks_.erase(playback);
}

void AudioSource::Stop() {
    for (const Playback& playback : playbacks_) Silence(playback.voice);
    playbacks_.clear();
}

bool AudioSource::isPlaying() const {
    return std::ranges::any_of(playbacks_, [this](const Playback& p) { return IsRunning(p); });
}

float AudioSource::time() const {
    const auto playback = std::ranges::find(playbacks_, false, &Playback::isOneShot);
    if (playback == playbacks_.end() || !IsRunning(*playback)) return 0;
    return static_cast<float>(PositionOf(*playback));
}

double AudioSource::PositionOf(const Playback& playback) const {
    // Settled at 2 with pitch 1.5, a playback is at 5 two seconds later. If it loops over a clip
    // of 4 seconds, that is folded to 1. The length check below keeps fmod from dividing by 0.
    const double position = playback.position + (Time::realTime() - settledAt_) * settings_.pitch;
    const float length = playback.clip->length();
    return SettingsOf(playback).loop && length > 0 ? std::fmod(position, length) : position;
}

bool AudioSource::IsRunning(const Playback& playback) const {
    // A looping position stays below the length, so a loop runs until it is stopped. A clip that
    // has ended counts as not running.
    return playback.clip && PositionOf(playback) < playback.clip->length();
}

VoiceSettings AudioSource::SettingsOf(const Playback& playback) const {
    VoiceSettings settings = settings_;
    settings.volume *= playback.volumeScale;
    settings.loop = settings.loop && !playback.isOneShot;
    return settings;
}

// Positions are worked out when they are asked for, so a source costs nothing per frame. This
// brings them up to now, before whatever they are worked out from changes. The voice of a finished
// clip is left to ring out, for the device runs a little behind the frames.
void AudioSource::Settle() {
    // This goes first, as it also drops playbacks whose clip is gone, and PositionOf needs the
    // clip.
    std::erase_if(playbacks_, [this](const Playback& playback) { return !IsRunning(playback); });
    for (Playback& playback : playbacks_) playback.position = PositionOf(playback);
    // Moved last, because PositionOf still measures from the old time.
    settledAt_ = Time::realTime();
}

template <class T>
void AudioSource::Change(T VoiceSettings::* setting, T value) {
    if (settings_.*setting == value) return;
    // The time so far ran under the old settings. After 3 seconds at pitch 1, a change to 2 goes
    // on from 3 instead of jumping to 6, and a loop that is switched off plays its current round
    // to the end.
    Settle();
    settings_.*setting = value;
    if (SoundDevice* device = SoundDevice::IfOpen()) {
        // Each voice gets its own settings, since the volume scale and looping differ between a
        // one-shot and the clip.
        for (const Playback& playback : playbacks_) {
            device->Change(playback.voice, SettingsOf(playback));
        }
    }
}

void AudioSource::SetVolume(float volume) {
    Change(&VoiceSettings::volume, Limited(volume, 0, 1));
}

void AudioSource::SetPitch(float pitch) {
    Change(&VoiceSettings::pitch, Limited(pitch, lowestPitch, highestPitch));
}

void AudioSource::SetLoop(bool loop) {
    Change(&VoiceSettings::loop, loop);
}

void AudioSource::SetPriority(int priority) {
    Change(&VoiceSettings::priority, std::clamp(priority, 0, lowestPriority));
}

void AudioSource::SetLowPass(bool on) {
    Change(&VoiceSettings::lowPass, on);
}

void AudioSource::SetReverb(bool on) {
    Change(&VoiceSettings::reverb, on);
}
