#pragma once

#include "game/foundation/language.h"

/// The child who is playing, as far as the game's lowest folders need to know: the saves answer
/// for it, and the app hands their answer to AddFoundationResources.
class IPlayingChild {
public:
    /// Whether a child's profile is loaded. The other questions are asked only then.
    virtual bool IsPlaying() const = 0;
    virtual Language language() const = 0;
    /// In seconds.
    virtual int playTime() const = 0;
    virtual void SetPlayTime(int seconds) = 0;

protected:
    ~IPlayingChild() = default;
};

/// Throws InvalidOperationError before the game's resources are added.
IPlayingChild& PlayingChild();
