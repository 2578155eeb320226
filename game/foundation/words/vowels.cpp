/*
 * Finds vowels by comparing lowered letters with the language's alphabet, both core vowels and
 * other forms. GetFirstVowel tests letter by letter through IsVowel, while GetAllVowels gathers
 * the vowel list once for the whole word and GetAllUniqueVowels thins its result. A language
 * without an alphabet throws once its letters are needed.
 */
#include "game/foundation/words/vowels.h"

#include "game/foundation/words/alphabet.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace StringExtensionMethods {
namespace {

std::vector<std::string> VowelsOf(Language language) {
    return Alphabet::Require(language).GetVowelsIncludingVariants();
}

}  // namespace

bool IsVowel(std::string_view letter, Language language) {
    // An empty text or one of several letters is no vowel, and is answered without loading the
    // alphabet.
    if (Unicode::Length(letter) != 1) return false;
    const Alphabet& alphabet = Alphabet::Require(language);
    const std::string lower = Unicode::ToLower(letter);
    return std::ranges::count(alphabet.vowels, lower) ||
           std::ranges::count(alphabet.alternateFormVowels, lower);
}

std::string GetFirstVowel(std::string_view word, Language language) {
    for (const std::string& letter : Strings::Characters(word)) {
        if (IsVowel(letter, language)) return Unicode::ToLower(letter);
    }
    return "NA";
}

std::vector<std::string> GetAllVowels(std::string_view word, Language language) {
    const auto vowels = VowelsOf(language);
    std::vector<std::string> found;
    for (const char32_t letter : Unicode::Decode(Unicode::ToLower(word))) {
        for (const std::string& vowel : vowels) {
            // Compares single code points, so a listed vowel counts by its first one. "Banana"
            // gives "a" three times where "a" is a vowel.
            if (Unicode::First(vowel) == letter) found.push_back(Unicode::Encode(letter));
        }
    }
    return found;
}

std::vector<std::string> GetAllUniqueVowels(std::string_view word, Language language) {
    std::vector<std::string> unique;
    for (std::string& vowel : GetAllVowels(word, language)) {
        // Keeps the first of each, in the order of the word.
        if (!std::ranges::count(unique, vowel)) unique.push_back(std::move(vowel));
    }
    return unique;
}

}  // namespace StringExtensionMethods
