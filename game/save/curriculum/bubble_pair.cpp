/*
 * Builds a bubble word together with its vowels, and reads or writes it as JSON, deriving the
 * vowels from the word when a file has none.
 */
#include "game/save/curriculum/bubble_pair.h"

#include <utility>

#include "game/foundation/verozero_helper.h"
#include "game/foundation/words/vowels.h"
#include "platform/storage/json.h"

namespace {

std::vector<std::string> VowelsOf(const std::string& word, Language language) {
    return VerozeroHelper::RemoveVowelVariants(
        StringExtensionMethods::GetAllUniqueVowels(word, language), language);
}

}  // namespace

// The vowels are taken from the member, as the parameter has been moved from by then. This relies
// on word being declared before containedVowels.
BubblePair::BubblePair(std::string word, int difficulity, Language language)
    : word(std::move(word)),
      containedVowels(VowelsOf(this->word, language)),
      difficulity(difficulity) {}

void BubblePair::Describe(JsonFields& f) {
    f("word", word);
    // Files without them are from when there was only one language.
    if (f.isReading() && !f.Has("containedVowels"))
        containedVowels = VowelsOf(word, Language::Norwegian);
    f.OrAbsent("containedVowels", containedVowels);
    f("numberOfTimesSolved", numberOfTimesSolved);
    f("difficulity", difficulity);
}
