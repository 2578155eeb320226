#pragma once

#include "platform/scene/behaviour.h"

/// Makes the particles on and below its object run while the game's time stands still.
class UnscaledTimeParticle final : public Behaviour {
public:
    static constexpr bool copyable = true;

private:
    void OnCreate() override;
};

/// The same for an effect that is set off by hand.
class MakeParticleSystemIgnoreTimescale final : public Behaviour {
public:
    static constexpr bool copyable = true;

    /// From its beginning.
    void Play();
};
