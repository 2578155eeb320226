#pragma once

#include <string>
#include <vector>

#include "platform/storage/json_fwd.h"

/// The letter sets of one language, in lower case. LocalizationManager::GetAlphabet has them.
struct Alphabet {
    using Letters = std::vector<std::string>;

    /// The core vowels, which the Verozeros stand for.
    Letters vowels;
    /// Other written forms of those, such as "é".
    Letters alternateFormVowels;
    Letters consonants;
    /// Those that appear on crystals and in the letter collection.
    Letters consonantsUsedInTheGame;
    /// The three stages of the letter collection.
    Letters beginnerAlphabet;
    Letters intermediateAlphabet;
    Letters advancedAlphabet;

    /// The game's consonants, then the vowels and their other forms.
    Letters fullAlphabet() const;
    /// The core vowels first.
    Letters GetVowelsIncludingVariants() const;

    void Describe(JsonFields& f);
};
