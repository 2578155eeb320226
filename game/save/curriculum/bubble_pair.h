#pragma once

#include <string>
#include <vector>

#include "game/foundation/language.h"
#include "platform/core/tally.h"
#include "platform/storage/json_fwd.h"

/// A word of the bubble game, and how often the child has put it together.
struct BubblePair {
    BubblePair() = default;
    BubblePair(std::string word, int difficulity, Language language);

    /// Coded as "left-right", after a "*" if the halves join either way.
    std::string word;
    /// Each once, and as the Verozeros' own vowels rather than variants of them.
    std::vector<std::string> containedVowels;
    Tally numberOfTimesSolved = 0;
    int difficulity = 0;

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);
};
