#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

class Word;

/// A lock that holds letters until it is solved.
class LetterTrap final : public Behaviour {
public:
    bool solved = false;
    std::vector<Ref<Word>> words;
};
