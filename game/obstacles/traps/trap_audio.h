#pragma once

#include "platform/scene/behaviour.h"

// Each gives a voice to the obstacle on its object or above it.

class TrapAudio final : public Behaviour {
    void OnStart() override;
};

class LetterTrapAudio final : public Behaviour {
    void OnStart() override;
};

/// The captive laughs, too.
class CageAudio final : public Behaviour {
    void OnStart() override;
};
