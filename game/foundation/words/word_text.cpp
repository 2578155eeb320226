/*
 * Adjusts the spelling of words to the current language, and treats one fixed set of names
 * specially. The functions in Utils choose by language, either through the Globals features or
 * through CurrentLanguage, so the same text can give different results once the language changes.
 * CapitalizeVerozeroNames uses IsVerozeroName to choose the words and CapitalizeFirstLetter to
 * change them. Nothing here keeps state, and each function returns a new string or a plain answer.
 */
#include "game/foundation/words/word_text.h"

#include <algorithm>
#include <array>

#include "game/foundation/config/globals.h"
#include "game/foundation/current_language.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"
#include "platform/text/url.h"

std::string Utils::GetProperCapsText(std::string_view text) {
    const Globals::LanguageFeatures& features = Globals::languageFeature();
    // One of the three flags is enough to lower the whole text; without them it comes back
    // unchanged.
    const bool lower = features.german_forceWordsToLower || features.italian_forceWordsToLower ||
                       features.br_portuguese_forceWordsToLower;
    return lower ? Unicode::ToLower(text) : std::string(text);
}

std::string Utils::GetProperCapsNoun(std::string_view noun) {
    return CurrentLanguage() == Language::German ? std::string(noun) : Unicode::ToLower(noun);
}

bool Utils::IsWordEnabledSymbol(char32_t character) {
    return character == U'-' || (character == U'\'' && CurrentLanguage() == Language::French);
}

std::string ExtensionMethods::FirstLetterToUpper(std::string_view text) {
    // The whole text is lowered first, as CapitalizeFirstLetter leaves what follows the first
    // letter alone.
    return Tamrion::Helpers::Extensions::CapitalizeFirstLetter(Unicode::ToLower(text));
}

namespace Tamrion::Helpers::Extensions {
namespace {

constexpr std::array VEROZERO_NAMES{"vuro", "zivu", "zade", "dora", "zedor", "zevo",
                                    "zæru", "dizø", "zåvo", "zävo", "dizö",  "zidi",
                                    "zisi", "dovo", "duvu", "zäru"};

}  // namespace

bool IsVerozeroName(std::string_view word) {
    const std::string lower = Unicode::ToLower(word);
    // Only the beginning has to match, so "Vuros" and "vuro," both count through "vuro", while
    // "(vuro" does not.
    return std::ranges::any_of(VEROZERO_NAMES,
                               [&](const char* name) { return lower.starts_with(name); });
}

std::string CapitalizeFirstLetter(std::string_view text) {
    if (text.empty()) return {};
    // Takes the first character off the view, so that the append below adds just the remainder. It
    // works on whole characters, which matters where a letter takes several bytes in UTF-8.
    const char32_t first = Unicode::TakeFirst(text);
    return Unicode::Encode(Unicode::ToUpper(first)).append(text);
}

std::string CapitalizeVerozeroNames(std::string_view text) {
    std::vector<std::string> words = Strings::Split(text, " ");
    for (std::string& word : words) {
        if (IsVerozeroName(word)) word = CapitalizeFirstLetter(word);
    }
    return Strings::Join(words, " ");
}

std::string RemoveAllNonLetters(std::string_view text) {
    // Decoded first, so that a letter such as "æ" is judged as one character and not byte by byte.
    std::u32string characters = Unicode::Decode(text);
    std::erase_if(characters, [](char32_t c) {
        return !Unicode::IsLetter(c) && !Utils::IsWordEnabledSymbol(c);
    });
    return Unicode::Encode(characters);
}

std::string Escape(std::string_view text, bool escape) {
    return escape ? Strings::Replace(Url::Escape(Unicode::ToLower(text)), "+", " ")
                  : std::string(text);
}

}  // namespace Tamrion::Helpers::Extensions
