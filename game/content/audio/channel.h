#pragma once

#include <functional>
#include <typeindex>
#include <vector>

#include "game/content/audio/audio_player.h"
#include "platform/core/event.h"

namespace Audio {

/// A fixed number of players that share a volume and filters. A play is never refused or delayed:
/// when all are busy, they are taken over in turn.
class Channel final {
public:
    using Condition = std::function<bool(const AudioPlayer&)>;

    Event<std::type_index, bool> onEffectChanged;
    Event<bool> onLowPassChanged;
    Event<bool> onReverbChanged;

    /// Its players become children of `holder`.
    Channel(const Ref<SceneObject>& holder, int sources, float volume);

    Ref<AudioPlayer> Play(const Ref<AudioObjectBase>& audioObject);
    Ref<AudioPlayer> Play(const Ref<AudioClip>& clip);
    /// Cleared, and ready for a play.
    Ref<AudioPlayer> GetFreeSource();

    const std::vector<Ref<AudioPlayer>>& sources() const { return sources_; }
    Ref<AudioPlayer> GetRootSource(int sourceIndex) const { return sources_.at(sourceIndex); }
    Ref<AudioPlayer> Find(const Condition& condition) const;
    std::vector<Ref<AudioPlayer>> FindAll(const Condition& condition) const;
    bool IsPlaying() const { return static_cast<bool>(Find(&AudioPlayer::isPlaying)); }

    bool useLowPassFilter() const { return useLowPassFilter_; }
    bool useReverbFilter() const { return useReverbFilter_; }
    void SetLowPassFilter(bool enabled);
    void SetReverbFilter(bool enabled);
    void SetVolume(float volume);
    void RestoreVolume() { SetVolume(defaultVolume_); }
    /// 0 is none, and 1 is silence.
    void SetReduction(float reduction);

    /// Switches a component on every player's object, adding it where it is missing.
    template <class T>
    void SetEffect(bool enabled) {
        for (const auto& player : sources_)
            player->sceneObject()->GetOrAdd<T>()->SetEnabled(enabled);
        onEffectChanged.Raise(typeid(T), enabled);
    }

private:
    std::vector<Ref<AudioPlayer>> sources_;
    float defaultVolume_;
    std::size_t spillIndex_ = 0;
    bool useLowPassFilter_ = false;
    bool useReverbFilter_ = false;
};

}  // namespace Audio
