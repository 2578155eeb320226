#pragma once

#include <optional>
#include <vector>

#include "game/content/audio/channel.h"

namespace Audio {

enum class AudioChannels {
    Default,   ///< Eight effects.
    Narrator,  ///< One line, which cuts the one before.
    Verozero,  ///< Four voices, with the cave's and the water's filters.
    Ambience,  ///< Two beds.
};

/// The game's mixer. A play always gives a player, whether or not anything started.
///
/// Its players belong to the scene that is active when they are first needed: a scene change ends
/// their sounds, and volumes and filters begin afresh. Only those of the Ambience channel last, so
/// that one scene's bed can fade into the next one's.
class AudioManager final {
public:
    using Players = std::vector<Ref<AudioPlayer>>;

    static Ref<AudioPlayer> Play(const Ref<AudioClip>& clip,
                                 AudioChannels channel = AudioChannels::Default);
    static Ref<AudioPlayer> Play(const Ref<AudioObjectBase>& audioObject,
                                 AudioChannels channel = AudioChannels::Default);

    /// Without a channel these look at all; only the first clip is looked for on Default alone.
    static Ref<AudioPlayer> GetSourcePlaying(const Ref<AudioObjectBase>& audioObject,
                                             std::optional<AudioChannels> channel = {});
    static Ref<AudioPlayer> GetSourcePlaying(const Ref<AudioClip>& clip,
                                             AudioChannels channel = AudioChannels::Default);
    static Players GetAllSourcesPlaying(const Ref<AudioObjectBase>& audioObject,
                                        std::optional<AudioChannels> channel = {});
    static Players GetAllSourcesPlaying(const Ref<AudioClip>& clip,
                                        std::optional<AudioChannels> channel = {});

    /// For use within the call.
    static Channel& GetChannel(AudioChannels channel);
    static void SetLowPassFilter(bool enabled, AudioChannels channel = AudioChannels::Default);
    static void SetReverbFilter(bool enabled, AudioChannels channel = AudioChannels::Default);
    template <class T>
    static void SetEffect(bool enabled, AudioChannels channel = AudioChannels::Default) {
        GetChannel(channel).SetEffect<T>(enabled);
    }
};

namespace VolumeReductionHandler {

/// Ducks the other channels if the narrator is speaking, and lets them up again if not.
void CheckChannelVolumes();

}  // namespace VolumeReductionHandler

}  // namespace Audio
