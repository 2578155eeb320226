#pragma once

#include <array>
#include <string>
#include <string_view>

/// Small rules of spelling and narration.
namespace LanguageRuleCheck {

inline constexpr std::array<std::string_view, 20> consonants{"b", "c", "d", "f", "g", "h", "j",
                                                             "k", "l", "m", "n", "p", "q", "r",
                                                             "s", "t", "v", "w", "x", "z"};

/// Whether the word begins with one of `consonants`.
bool IsConsonant(std::string_view followingWord);
/// The name under which a word's narration is found in the current language.
std::string GetLanguageExeptions(const std::string& word);
std::string CrFrLanguageExeptions(const std::string& word);

}  // namespace LanguageRuleCheck
