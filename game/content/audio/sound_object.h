#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/content/audio/audio_object_base.h"
#include "game/content/audio/sounds.h"
#include "platform/storage/json_fwd.h"

/// A range that a sound's pitch or volume is drawn from.
struct MinMax {
    std::array<float, 2> range{1, 1};

    /// Both ends included.
    float Get() const;
};

/// An effect with one or more takes. Every play draws a take, a pitch and a volume.
class SoundObject final : public Audio::AudioObjectBase {
public:
    std::vector<Ref<AudioClip>> clips;
    MinMax pitch;
    MinMax volume;
    bool isUnique = false;
    float cooldown = 0;

    Ref<AudioClip> GetClip() override;
    bool GetIsUnique() const override { return isUnique; }
    float GetCooldown() const override { return cooldown; }
    float GetPitch() const override { return pitch.Get(); }
    float GetVolume() const override { return volume.Get(); }
    int GetPriority() const override { return 0; }

    void Describe(JsonFields& f);
};

/// The sound object of every effect, as `assets/data/Audio/SoundObjects.json` tunes them.
class SoundObjectCollection final : public DataAsset {
public:
    static constexpr const char* resourcePath = "Audio/SoundObjectCollection";

    void OnLoaded() override;
    /// Empty, with a warning, for an id that names no sound.
    Ref<SoundObject> Get(Sounds sound) const;

private:
    std::map<std::string, std::shared_ptr<SoundObject>> byName_;
};
