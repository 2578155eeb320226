/*
 * Tells whether a word begins with a listed consonant, and which name its narration goes by.
 */
#include "game/content/words/language_rule_check.h"

#include "game/content/localization/localization_manager.h"
#include "game/foundation/language.h"
#include "platform/text/unicode.h"

namespace LanguageRuleCheck {

bool IsConsonant(std::string_view followingWord) {
    // Turned back into text to compare with the one-letter strings: "Chat" gives "c" and true,
    // while "y" and "ç" are not listed.
    const std::string first = Unicode::Encode(Unicode::ToLower(Unicode::First(followingWord)));
    return std::ranges::count(consonants, first) > 0;
}

std::string GetLanguageExeptions(const std::string& word) {
    // In Canadian French "Tous" becomes "tous_variant" and other words come back in lower case;
    // elsewhere a word keeps its case.
    if (LocalizationManager::GetLanguage() != Language::Canadian_French) return word;
    return CrFrLanguageExeptions(Unicode::ToLower(word));
}

std::string CrFrLanguageExeptions(const std::string& word) {
    return word == "tous" ? "tous_variant" : word;
}

}  // namespace LanguageRuleCheck
