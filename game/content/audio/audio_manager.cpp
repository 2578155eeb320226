/*
 * Routes plays, searches and filters to four channels, which are built when they are first needed.
 * Ambience has a root of its own that is kept across loads, while the other three share one that
 * goes with its scene. GetChannel tests the root on each call and builds anew when it is gone, so
 * callers should ask for a channel each time and not keep the reference.
 */
#include "game/content/audio/audio_manager.h"

#include <array>

#include "platform/core/enum_names.h"
#include "platform/core/static.h"

namespace Audio {
namespace {

// Indexed by AudioChannels, so the order must follow the enum: 8 players for Default, 1 for
// Narrator, 4 for Verozero and 2 for Ambience.
constexpr std::array<int, 4> playerCounts{8, 1, 4, 2};
// The share that is taken away: a sound at volume 1 is left with (1 - 0.9) x 1 x 1 = 0.1.
constexpr float duckedReduction = 0.9f;

Ref<SceneObject> sceneRoot;
Ref<SceneObject> lastingRoot;
// Optional, because a Channel can only be made once there is a root to hold its players.
Static<std::array<std::optional<Channel>, playerCounts.size()>> channels;

// Replaces the channel that was in the slot, along with the subscriptions to its events. The new
// one starts with its filters off.
void Build(AudioChannels channel, const Ref<SceneObject>& root) {
    const auto index = static_cast<std::size_t>(channel);
    (*channels)[index].emplace(root, playerCounts[index], 1.f);
}

AudioManager::Players FindPlaying(std::optional<AudioChannels> only,
                                  const Channel::Condition& condition) {
    AudioManager::Players found;
    for (const AudioChannels channel : EnumValues<AudioChannels>()) {
        if (only && channel != only) continue;
        // GetChannel builds what is not there yet, so a search can create channels whose players
        // are all silent.
        for (const auto& player : AudioManager::GetChannel(channel).FindAll(condition)) {
            if (player->isPlaying()) found.push_back(player);
        }
    }
    return found;
}

Ref<AudioPlayer> FirstOf(const AudioManager::Players& players) {
    return players.empty() ? Ref<AudioPlayer>() : players.front();
}

}  // namespace

Channel& AudioManager::GetChannel(AudioChannels channel) {
    if (channel == AudioChannels::Ambience) {
        if (!lastingRoot) {
            lastingRoot = SceneObject::Create("Ambience Channel");
            lastingRoot->KeepAcrossLoads();
            Build(channel, lastingRoot);
        }
    } else if (!sceneRoot) {
        sceneRoot = SceneObject::Create("Audio Manager");
        // All three are built together because sceneRoot stands for all of them. If only the
        // requested one were built, the next call would find the root valid and use a slot that is
        // empty or left from an earlier scene.
        Build(AudioChannels::Default, sceneRoot);
        Build(AudioChannels::Narrator, sceneRoot);
        Build(AudioChannels::Verozero, sceneRoot);
    }
    return *channels->at(static_cast<std::size_t>(channel));
}

Ref<AudioPlayer> AudioManager::Play(const Ref<AudioClip>& clip, AudioChannels channel) {
    return GetChannel(channel).Play(clip);
}

Ref<AudioPlayer> AudioManager::Play(const Ref<AudioObjectBase>& audioObject,
                                    AudioChannels channel) {
    return GetChannel(channel).Play(audioObject);
}

Ref<AudioPlayer> AudioManager::GetSourcePlaying(const Ref<AudioObjectBase>& audioObject,
                                                std::optional<AudioChannels> channel) {
    return FirstOf(GetAllSourcesPlaying(audioObject, channel));
}

Ref<AudioPlayer> AudioManager::GetSourcePlaying(const Ref<AudioClip>& clip, AudioChannels channel) {
    return FirstOf(GetAllSourcesPlaying(clip, channel));
}

AudioManager::Players AudioManager::GetAllSourcesPlaying(const Ref<AudioObjectBase>& audioObject,
                                                         std::optional<AudioChannels> channel) {
    return FindPlaying(channel, [&](const AudioPlayer& player) {
        // Players of bare clips have an empty audioObject, so without the first test an empty
        // argument would match them.
        return audioObject && player.audioObject() == audioObject;
    });
}

AudioManager::Players AudioManager::GetAllSourcesPlaying(const Ref<AudioClip>& clip,
                                                         std::optional<AudioChannels> channel) {
    return FindPlaying(channel, [&](const AudioPlayer& player) { return player.clip() == clip; });
}

void AudioManager::SetLowPassFilter(bool enabled, AudioChannels channel) {
    GetChannel(channel).SetLowPassFilter(enabled);
}

void AudioManager::SetReverbFilter(bool enabled, AudioChannels channel) {
    GetChannel(channel).SetReverbFilter(enabled);
}

// Sets the reduction outright instead of adding to it, so repeated calls do no harm. It reads the
// narrator's state at the time of the call, and has to be called again once that changes.
void VolumeReductionHandler::CheckChannelVolumes() {
    const bool ducked = AudioManager::GetChannel(AudioChannels::Narrator).IsPlaying();
    for (const AudioChannels channel : EnumValues<AudioChannels>()) {
        if (channel == AudioChannels::Narrator) continue;
        AudioManager::GetChannel(channel).SetReduction(ducked ? duckedReduction : 0);
    }
}

}  // namespace Audio
