#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/core/log.h"

/// How words are written in the current child's language.
namespace Utils {

/// In lower case if the Globals ask for that.
std::string GetProperCapsText(std::string_view text);
/// In lower case, except in German.
std::string GetProperCapsNoun(std::string_view noun);
/// The hyphen, and in French the apostrophe.
bool IsWordEnabledSymbol(char32_t character);

}  // namespace Utils

namespace ExtensionMethods {

/// The rest goes to lower case: "US_English" becomes "Us_english".
std::string FirstLetterToUpper(std::string_view text);

}  // namespace ExtensionMethods

namespace Tamrion::Helpers::Extensions {

/// In any case, and with any ending.
bool IsVerozeroName(std::string_view word);
/// The rest stays as it is.
std::string CapitalizeFirstLetter(std::string_view text);
std::string CapitalizeVerozeroNames(std::string_view text);
/// Keeps letters, and the symbols that a word may have.
std::string RemoveAllNonLetters(std::string_view text);
/// A clip's name as a language pack has it: in lower case and URL-escaped, but with its blanks.
std::string Escape(std::string_view text, bool escape = true);

std::string ToSeparatedString(const auto& items, std::string_view separator) {
    return fmt::format("{}", fmt::join(items, separator));
}
std::string ToCSV(const auto& items) {
    return ToSeparatedString(items, ",");
}
std::string ToSpacedCSV(const auto& items) {
    return ToSeparatedString(items, ", ");
}
void PrintAsCSV(const auto& items) {
    Log::Info(ToSpacedCSV(items));
}

}  // namespace Tamrion::Helpers::Extensions
