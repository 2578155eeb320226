#pragma once

#include "platform/core/ref.h"
#include "platform/scene/resources.h"

class AudioClip;

namespace Audio {

/// A sound together with how it is to be played. A player asks it anew for every play.
class AudioObjectBase : public DataAsset {
public:
    static constexpr int defaultPriority = 128;

    /// The game time at which a player last started it.
    double lastPlayTime = 0;

    virtual Ref<AudioClip> GetClip() = 0;
    /// A unique sound does not start while it is playing already.
    virtual bool GetIsUnique() const { return false; }
    virtual bool GetLoop() const { return false; }
    /// Seconds of game time after a start in which it does not start again.
    virtual float GetCooldown() const { return 0; }
    virtual float GetPitch() const { return 1; }
    virtual float GetVolume() const { return 1; }
    virtual int GetPriority() const { return defaultPriority; }

    bool isOnCooldown() const;
};

}  // namespace Audio
