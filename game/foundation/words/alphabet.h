#pragma once

#include <string>
#include <vector>

#include "platform/storage/json_fwd.h"

enum class Language;

/// The letter sets of one language, in lower case, from the language's folder.
struct Alphabet {
    using Letters = std::vector<std::string>;

    /// Null if the language has none. It lasts until the app ends.
    static const Alphabet* Find(Language language);
    /// The same, but throws an Error if there is none.
    static const Alphabet& Require(Language language);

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
