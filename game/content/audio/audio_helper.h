#pragma once

#include "game/content/audio/audio_player.h"

/// Makes voices, each on a new child of `holder` named "Audio Source".
namespace Tamrion::Helpers::AudioHelper {

/// One outside the mixer, for a creature that keeps its own sound going.
inline Ref<AudioSource> AddAudioSource(const Ref<SceneObject>& holder) {
    return holder->AddChild("Audio Source")->Add<AudioSource>();
}

inline Ref<Audio::AudioPlayer> AddAudioPlayer(const Ref<SceneObject>& holder) {
    const Ref<AudioSource> source = AddAudioSource(holder);
    return source->sceneObject()->Add<Audio::AudioPlayer>(source);
}

}  // namespace Tamrion::Helpers::AudioHelper
