#pragma once

#include "platform/scene/behaviour.h"

class AudioSource;
class StretchyLine;
namespace Audio {
class AudioPlayer;
}

namespace Tamrion::Plant {

class Plant;

/// A plant's voice, which is the deeper the bigger it is. Its snore fades with the camera's
/// distance.
class PlantSounds final : public Behaviour {
public:
    Ref<StretchyLine> stem;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDragging();
    void Snore();
    void StopSnoring();
    bool IsSnoring() const;
    float SnoreVolume() const;

    Ref<Plant> plant_;
    Ref<AudioSource> stretchLoopSource_;
    Ref<Audio::AudioPlayer> snore_;
    int snorePlayId_ = 0;
    float cooldown_ = 0;
};

}  // namespace Tamrion::Plant
