/*
 * Builds combined letter lists from the stored sets and ties each set to its JSON field. The lists
 * are put together anew at each call, so callers own what they get.
 */
#include "game/content/localization/alphabet.h"

#include "platform/storage/json.h"

namespace {

// The first list is taken by value and extended, so the member passed in stays unchanged.
Alphabet::Letters Joined(Alphabet::Letters first, const Alphabet::Letters& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

Alphabet::Letters Alphabet::fullAlphabet() const {
    return Joined(consonantsUsedInTheGame, GetVowelsIncludingVariants());
}

Alphabet::Letters Alphabet::GetVowelsIncludingVariants() const {
    return Joined(vowels, alternateFormVowels);
}

void Alphabet::Describe(JsonFields& f) {
    f("vowels", vowels);
    f("alternateFormVowels", alternateFormVowels);
    f("consonants", consonants);
    f("consonantsUsedInTheGame", consonantsUsedInTheGame);
    f("beginnerAlphabet", beginnerAlphabet);
    f("intermediateAlphabet", intermediateAlphabet);
    f("advancedAlphabet", advancedAlphabet);
}
