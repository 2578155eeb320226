#pragma once

#include <memory>
#include <optional>

#include "platform/scene/behaviour.h"

class AudioClip;
class AudioSource;

/// A clip and how to play it, for whoever has an audio source of their own.
class AudioObject {
public:
    explicit AudioObject(Ref<AudioClip> clip) : audioClip(std::move(clip)) {}

    Ref<AudioClip> audioClip;
    float volume = 1;
    float pitch = 1;
    int priority = 128;
    /// The game time that a TrackedAudioSource has left to play it.
    float timeOutTime = -1;
    /// Set by its owner.
    Ref<AudioSource> audioSource;

    AudioObject& SetVolume(float value);
    AudioObject& SetPitch(float value);
    AudioObject& SetPriority(int value);
    AudioObject& SetTimeOutTime(float seconds);
    /// Gives it the time for one whole play.
    AudioObject& SetDontDestroyOnLoad();

    /// Whether the clip's length has yet to pass since Execute.
    bool IsPlaying() const;
    /// Plays its source.
    void Execute();

private:
    std::optional<double> timeLastPlayed_;
};

/// Plays a sound across scene loads, on the AudioSource of its object. When the sound's time is up
/// it fades out and destroys the object.
class TrackedAudioSource final : public Behaviour {
public:
    void Play(std::shared_ptr<AudioObject> audioObject);
    void ExtendDuration(float byTime);

private:
    void OnCreate() override { sceneObject()->KeepAcrossLoads(); }
    void OnUpdate() override;

    std::shared_ptr<AudioObject> audioObject_;
};

/// Plays a clip when its object is created, at a slightly different pitch each time.
class PlayAudioOnSpawn final : public Behaviour {
public:
    static constexpr bool copyable = true;

    Ref<AudioClip> sfx;

private:
    void OnCreate() override;
};
