#pragma once

#include <memory>

#include "game/content/audio/audio_player.h"
#include "game/content/audio/sounds.h"

class SoundObjectCollection;

/// Plays sound effects by id:  AudioClipManager::Play(Sounds::Book_TurnPage);
class AudioClipManager final {
public:
    /// Only the first collection of a run counts; false for a later one. If none has been given
    /// when a sound is asked for, it is the built-in one.
    static bool Initialize(std::shared_ptr<SoundObjectCollection> soundCollection);
    static Ref<Audio::AudioObjectBase> Get(Sounds sound);
    /// On the Default channel. An id that names no sound gives a silent player.
    static Ref<Audio::AudioPlayer> Play(Sounds sound);
    /// What is heard in place of narration that is missing.
    static Ref<AudioClip> GetMissingSoundPlaceholder();
    /// In development builds only.
    static void PlayAudioTimingTick();
};
