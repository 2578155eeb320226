/*
 * Drives one AudioSource: settings reach the source as they are set, and Play decides whether it
 * may start. A sound object goes through Clear, SetAudioObject and Play in that order, so that no
 * setting of the last sound is left over. The cool-down is kept on the sound object and the unique
 * check searches through AudioManager, so both reach beyond this one player.
 */
#include "game/content/audio/audio_player.h"

#include "game/content/audio/audio_manager.h"
#include "game/content/audio/audio_object_base.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace Audio {

Ref<AudioPlayer> AudioPlayer::Clear() {
    // Whoever noted the id can tell that the player has been taken since: 4 was noted, and now it
    // is 5.
    playId_++;
    audioObject_ = {};
    SetClip({});
    SetIsUnique(false);
    SetLoop(false);
    SetPitch(1);
    SetPriority(AudioObjectBase::defaultPriority);
    return SetVolume(1);
}

Ref<AudioPlayer> AudioPlayer::SetAudioObject(const Ref<AudioObjectBase>& audioObject) {
    audioObject_ = audioObject;
    if (!audioObject) return SetClip({});
    SetClip(audioObject->GetClip());
    SetIsUnique(audioObject->GetIsUnique());
    SetLoop(audioObject->GetLoop());
    SetPitch(audioObject->GetPitch());
    SetPriority(audioObject->GetPriority());
    return SetVolume(audioObject->GetVolume());
}

Ref<AudioPlayer> AudioPlayer::SetClip(const Ref<AudioClip>& clip) {
    source_->SetClip(clip);
    return this;
}

Ref<AudioPlayer> AudioPlayer::SetIsUnique(bool isUnique) {
    isUnique_ = isUnique;
    return this;
}

Ref<AudioPlayer> AudioPlayer::SetLoop(bool loop) {
    source_->SetLoop(loop);
    return this;
}

Ref<AudioPlayer> AudioPlayer::SetPitch(float pitch) {
    source_->SetPitch(pitch);
    return this;
}

Ref<AudioPlayer> AudioPlayer::SetPriority(int priority) {
    source_->SetPriority(priority);
    return this;
}

Ref<AudioPlayer> AudioPlayer::SetVolume(float volume) {
    volume_ = volume;
    return ApplyVolume();
}

Ref<AudioPlayer> AudioPlayer::SetMasterVolume(float masterVolume) {
    masterVolume_ = masterVolume;
    return ApplyVolume();
}

Ref<AudioPlayer> AudioPlayer::SetReduction(float reduction) {
    reduction_ = reduction;
    return ApplyVolume();
}

Ref<AudioPlayer> AudioPlayer::ApplyVolume() {
    // Worked out from all three factors whenever one changes, so the order of the setters does not
    // matter. Reduction 0.9, master volume 1 and volume 0.5 give 0.05.
    source_->SetVolume((1 - reduction_) * masterVolume_ * volume_);
    return this;
}

Ref<AudioPlayer> AudioPlayer::Play() {
    if (!clip()) {
        Log::Info("Tried to play a null clip.");
        return this;
    }
    if (isUnique_ && IsAlreadyPlaying()) return this;
    if (audioObject_ && audioObject_->isOnCooldown()) return this;
    source_->Play();
    // Noted only on a real start, so tries that were refused do not prolong the cool-down.
    if (audioObject_) audioObject_->lastPlayTime = Time::time();
    return this;
}

Ref<AudioPlayer> AudioPlayer::Play(const Ref<AudioObjectBase>& audioObject) {
    // A channel has already cleared the player by now, so its playId goes up by two for a sound
    // object and by one for a bare clip. Compare ids for being different, not for a step of one.
    return Clear()->SetAudioObject(audioObject)->Play();
}

Ref<AudioPlayer> AudioPlayer::Stop() {
    source_->Stop();
    return this;
}

bool AudioPlayer::IsAlreadyPlaying() const {
    if (!clip()) return false;
    return static_cast<bool>(audioObject_ ? AudioManager::GetSourcePlaying(audioObject_)
                                          : AudioManager::GetSourcePlaying(clip()));
}

}  // namespace Audio
