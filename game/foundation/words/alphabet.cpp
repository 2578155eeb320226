/*
 * Reads each language's alphabet from its JSON asset when it is first asked for, and keeps it in a
 * shared map. Find does the loading, and Require turns its null into an Error. The combined letter
 * lists are built afresh at each call from the stored sets.
 */
#include "game/foundation/words/alphabet.h"

#include <map>

#include "game/foundation/language.h"
#include "game/foundation/language_files.h"
#include "platform/core/enum_names.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/scene/resources.h"
#include "platform/storage/json.h"

namespace {

// A std::map leaves its entries in place as others are added, so pointers given out by Find stay
// valid.
Static<std::map<Language, Alphabet>> alphabets;

// Takes the first list by value, so the alphabet's own member is not lengthened.
Alphabet::Letters Joined(Alphabet::Letters first, const Alphabet::Letters& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

const Alphabet* Alphabet::Find(Language language) {
    if (const auto found = alphabets->find(language); found != alphabets->end()) {
        return &found->second;
    }
    // Checked before the path is built, as a number outside the enum has no folder to look in.
    if (!IsEnumerator(language)) {
        Log::Error("Alphabet not found");
        return nullptr;
    }
    const auto text = Resources::LoadText(
        LanguageFiles::TextAssetPath(language, LanguageFiles::FolderName(language) + "Alphabet"));
    // Only a successful read is stored. A language without the asset gives null and is looked up
    // again next time.
    return text ? &alphabets->emplace(language, ReadJson<Alphabet>(*text)).first->second : nullptr;
}

const Alphabet& Alphabet::Require(Language language) {
    if (const Alphabet* alphabet = Find(language)) return *alphabet;
    throw Error("There is no alphabet for " + EnumName(language));
}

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
