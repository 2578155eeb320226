#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/voice.h"
#include "platform/scene/component.h"

/// Plays one clip at a time, and any number of one-shots on top of it. Sound has no position.
///
/// Playing follows the frames' real time, not the time scale and not the sound device: a clip takes
/// its time even where nothing can be heard. Every setting applies at once to what is playing.
/// Disabling, deactivating or destroying the source stops it.
class AudioSource final : public Component {
public:
    static constexpr bool copyable = true;

    AudioSource() = default;
    explicit AudioSource(Ref<AudioClip> clip) : clip_(std::move(clip)) {}
    /// A copy has the same settings, and is silent.
    AudioSource(const AudioSource& other);

    /// Starts the clip whenever the source becomes enabled and active.
    bool playOnActivation = false;

    const Ref<AudioClip>& clip() const { return clip_; }
    /// Another clip, or none, stops the one that is playing.
    void SetClip(const Ref<AudioClip>& clip);

    /// Starts the clip from its beginning. Without a clip, or while disabled, nothing happens.
    void Play();
    /// Plays a clip once, at a share of the source's volume, without cutting anything.
    void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();

    /// Whether the clip or a one-shot is playing; true right after Play.
    bool isPlaying() const;
    /// How far into the clip it is, in the clip's own seconds; 0 when that is not playing.
    float time() const;

    float volume() const { return settings_.volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    float pitch() const { return settings_.pitch; }
    /// 2 is an octave up, and twice as fast. Clamped to 0.01..8.
    void SetPitch(float pitch);
    bool loop() const { return settings_.loop; }
    void SetLoop(bool loop);
    int priority() const { return settings_.priority; }
    /// From 0, the most important, to 256. It decides who is heard when there are too many.
    void SetPriority(int priority);

    bool lowPass() const { return settings_.lowPass; }
    /// Muffles what lies above 1000 Hz, as under water.
    void SetLowPass(bool on);
    bool reverb() const { return settings_.reverb; }
    /// Echoes like a parking lot, or a cave.
    void SetReverb(bool on);

private:
    struct Playback {
        Ref<AudioClip> clip;
        bool isOneShot = false;
        float volumeScale = 1;
        double position = 0;  // As of `settledAt_`.
        detail::VoiceId voice{};
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Start(Playback playback);
    void StopClip();
    void Settle();
    template <class T>
    void Change(T detail::VoiceSettings::* setting, T value);
    double PositionOf(const Playback& playback) const;
    bool IsRunning(const Playback& playback) const;
    detail::VoiceSettings SettingsOf(const Playback& playback) const;

    Ref<AudioClip> clip_;
    detail::VoiceSettings settings_;
    std::vector<Playback> playbacks_;
    double settledAt_ = 0;
};
