#pragma once

#include "platform/scene/behaviour.h"

class Word;

/// A cage that falls on whoever goes for its bait.
class Trap final : public Behaviour {
public:
    bool solved = false;
    bool triggered = false;
    /// May be empty.
    Ref<Word> bait;
};
