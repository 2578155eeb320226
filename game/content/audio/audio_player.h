#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"

namespace Audio {

class AudioObjectBase;

/// One voice of the mixer, on an object that has an AudioSource. Its setters return the player, so
/// they can follow a play:  AudioManager::Play(clip)->SetVolume(0.5f)->SetPitch(1.2f);
///
/// The channel takes the player back for other sounds, and it ends with its scene.
class AudioPlayer final : public Behaviour {
public:
    explicit AudioPlayer(Ref<AudioSource> source) : source_(std::move(source)) {}

    /// Readies it for another play. The channel's volume and reduction stay.
    Ref<AudioPlayer> Clear();
    /// Draws clip, pitch and volume from it. With none, the player stays without a clip.
    Ref<AudioPlayer> SetAudioObject(const Ref<AudioObjectBase>& audioObject);
    Ref<AudioPlayer> SetClip(const Ref<AudioClip>& clip);
    Ref<AudioPlayer> SetIsUnique(bool isUnique);
    Ref<AudioPlayer> SetLoop(bool loop);
    Ref<AudioPlayer> SetPitch(float pitch);
    Ref<AudioPlayer> SetPriority(int priority);
    /// What is heard is (1 - reduction) x master volume x volume.
    Ref<AudioPlayer> SetVolume(float volume);
    Ref<AudioPlayer> SetMasterVolume(float masterVolume);
    Ref<AudioPlayer> SetReduction(float reduction);

    /// Stays silent without a clip, on cool-down, and for a unique sound that is playing already.
    Ref<AudioPlayer> Play();
    Ref<AudioPlayer> Play(const Ref<AudioObjectBase>& audioObject);
    Ref<AudioPlayer> Stop();
    /// Whether some player has its sound object going, or one of Default its bare clip.
    bool IsAlreadyPlaying() const;

    const Ref<AudioSource>& GetAudioSource() const { return source_; }
    const Ref<AudioObjectBase>& audioObject() const { return audioObject_; }
    const Ref<AudioClip>& clip() const { return source_->clip(); }
    bool isPlaying() const { return source_ && source_->isPlaying(); }
    /// Of the clip, in seconds; 0 without one.
    float length() const { return clip() ? clip()->length() : 0; }
    bool isUnique() const { return isUnique_; }
    bool loop() const { return source_->loop(); }
    float pitch() const { return source_->pitch(); }
    int priority() const { return source_->priority(); }
    float volume() const { return volume_; }
    float masterVolume() const { return masterVolume_; }
    float reduction() const { return reduction_; }
    /// Changes whenever the player is taken for another sound.
    int playId() const { return playId_; }

private:
    Ref<AudioPlayer> ApplyVolume();

    Ref<AudioSource> source_;
    Ref<AudioObjectBase> audioObject_;
    bool isUnique_ = false;
    float volume_ = 1;
    float masterVolume_ = 1;
    float reduction_ = 0;
    int playId_ = 0;
};

}  // namespace Audio
