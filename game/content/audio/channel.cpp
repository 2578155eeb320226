/*
 * Gives each play to one of a fixed set of players made in the constructor. GetFreeSource picks
 * the player and clears it, and the play then sets it up. Volume, reduction and filters are
 * written to all the players, and clearing leaves them alone, so they hold for later sounds too.
 */
#include "game/content/audio/channel.h"

#include "game/content/audio/audio_helper.h"

namespace Audio {

Channel::Channel(const Ref<SceneObject>& holder, int sources, float volume)
    : defaultVolume_(volume) {
    for (int i = 0; i < sources; i++) {
        sources_.push_back(Tamrion::Helpers::AudioHelper::AddAudioPlayer(holder));
    }
    RestoreVolume();
}

Ref<AudioPlayer> Channel::Play(const Ref<AudioObjectBase>& audioObject) {
    return GetFreeSource()->Play(audioObject);
}

Ref<AudioPlayer> Channel::Play(const Ref<AudioClip>& clip) {
    return GetFreeSource()->SetClip(clip)->Play();
}

Ref<AudioPlayer> Channel::GetFreeSource() {
    const auto silent = Find([](const AudioPlayer& player) { return !player.isPlaying(); });
    // The index moves only when a busy player is taken over: with four players, all busy, the
    // takeovers go 0, 1, 2, 3, 0. It follows position and not age, so the sound cut off need not
    // be the oldest. The channel needs at least one player, or the remainder would divide by zero.
    return (silent ? silent : sources_[spillIndex_++ % sources_.size()])->Clear();
}

Ref<AudioPlayer> Channel::Find(const Condition& condition) const {
    const auto all = FindAll(condition);
    return all.empty() ? Ref<AudioPlayer>() : all.front();
}

std::vector<Ref<AudioPlayer>> Channel::FindAll(const Condition& condition) const {
    std::vector<Ref<AudioPlayer>> found;
    for (const auto& player : sources_) {
        if (condition(*player)) found.push_back(player);
    }
    return found;
}

void Channel::SetLowPassFilter(bool enabled) {
    // exchange stores the new value and gives back the old, so a call that changes nothing returns
    // before the event.
    if (std::exchange(useLowPassFilter_, enabled) == enabled) return;
    for (const auto& player : sources_) player->GetAudioSource()->SetLowPass(enabled);
    // Raised last, so listeners find the sources already switched.
    onLowPassChanged.Raise(enabled);
}

void Channel::SetReverbFilter(bool enabled) {
    if (std::exchange(useReverbFilter_, enabled) == enabled) return;
    for (const auto& player : sources_) player->GetAudioSource()->SetReverb(enabled);
    onReverbChanged.Raise(enabled);
}

void Channel::SetVolume(float volume) {
    for (const auto& player : sources_) player->SetMasterVolume(volume);
}

void Channel::SetReduction(float reduction) {
    for (const auto& player : sources_) player->SetReduction(reduction);
}

}  // namespace Audio
