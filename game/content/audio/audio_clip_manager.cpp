/*
 * Looks up sound objects by id in one shared collection and passes them to the mixer. The
 * collection is set once, by Initialize or else by the first Get, so a caller with its own must
 * give it before a sound is asked for.
 */
#include "game/content/audio/audio_clip_manager.h"

#include "game/content/audio/audio_manager.h"
#include "game/content/audio/sound_object.h"
#include "platform/core/static.h"
#include "platform/device/device.h"

namespace {

Static<std::shared_ptr<SoundObjectCollection>> sounds;

}  // namespace

bool AudioClipManager::Initialize(std::shared_ptr<SoundObjectCollection> soundCollection) {
    if (*sounds) return false;
    *sounds = std::move(soundCollection);
    return true;
}

Ref<Audio::AudioObjectBase> AudioClipManager::Get(Sounds sound) {
    if (!*sounds) {
        Initialize(Resources::Load<SoundObjectCollection>(SoundObjectCollection::resourcePath));
    }
    return (*sounds)->Get(sound);
}

Ref<Audio::AudioPlayer> AudioClipManager::Play(Sounds sound) {
    // An empty reference from Get is passed on as it is, and leaves the player without a clip.
    return Audio::AudioManager::Play(Get(sound));
}

void AudioClipManager::PlayAudioTimingTick() {
    if (Device::app().isDevelopment) Play(Sounds::TIMING_TICK);
}

Ref<AudioClip> AudioClipManager::GetMissingSoundPlaceholder() {
    return Get(Device::app().isDevelopment ? Sounds::MISSING_FX : Sounds::Game_VerozeroFarts)
        ->GetClip();
}
