#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class Language;

/// The vowels of a word in a language, variants included. Case is ignored, and answers are in
/// lower case.
namespace StringExtensionMethods {

bool IsVowel(std::string_view letter, Language language);
/// "NA" if there is none.
std::string GetFirstVowel(std::string_view word, Language language);
/// In order, with repeats.
std::vector<std::string> GetAllVowels(std::string_view word, Language language);
std::vector<std::string> GetAllUniqueVowels(std::string_view word, Language language);

}  // namespace StringExtensionMethods
