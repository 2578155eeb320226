/*
 * Checks the birth year, email address and name that a player types. The year and name checks also
 * hand back a translated message, emptied when the input passes, while the email check answers
 * only yes or no. An address is decoded to whole characters first, then split into a local part
 * and a domain, each with its own helpers.
 */
#include "game/profiles/registration/validators.h"

#include <algorithm>

#include "game/content/localization/localization_manager.h"
#include "platform/calendar/date_time.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace {

// Still accepted itself; 111 is the first age refused.
constexpr int greatestAge = 110;

std::string AlertText(const std::string& key) {
    return LocalizationManager::GetTranslation("Generic.Alert." + key);
}

bool IsAmong(char32_t character, std::u32string_view characters) {
    return characters.find(character) != std::u32string_view::npos;
}

bool IsPlainLetter(char32_t character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool IsPlainLetterOrDigit(char32_t character) {
    return IsPlainLetter(character) || (character >= '0' && character <= '9');
}

bool IsQuoted(std::u32string_view text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
    // True just after a backslash, when only a quote, a carriage return or another backslash may
    // follow. Outside an escape, the backslash is the only one of the three allowed. If it is
    // still true at the end, the closing quote was itself escaped, so the text is not closed.
    bool escaped = false;
    for (const char32_t character : text.substr(1, text.size() - 2)) {
        const bool isSpecial = IsAmong(character, U"\"\r\\");
        if (escaped ? !isSpecial : isSpecial && character != '\\') return false;
        escaped = !escaped && isSpecial;
    }
    return !escaped;
}

bool IsDottedWords(std::u32string_view text) {
    return !text.starts_with('.') && !text.ends_with('.') && text.find(U"..") == text.npos &&
           std::ranges::all_of(text, [](char32_t character) {
               return IsPlainLetterOrDigit(character) ||
                      IsAmong(character, U"!#$%&'*+-/=?^_{|}~`.");
           });
}

// Letters of any script may stand inside, but the first and last characters must be plain ones.
bool IsHostName(std::u32string_view text) {
    return text.size() >= 2 && IsPlainLetterOrDigit(text.front()) &&
           IsPlainLetterOrDigit(text.back()) && std::ranges::all_of(text, [](char32_t character) {
               return Unicode::IsLetter(character) || Unicode::IsDigit(character) ||
                      Unicode::IsMark(character) || IsAmong(character, U"_.-");
           });
}

/// Such as "com" or "co.uk".
bool IsEnding(std::u32string_view text) {
    return text.size() >= 2 && IsPlainLetter(text.front()) && IsPlainLetter(text.back()) &&
           std::ranges::all_of(text, [](char32_t character) {
               return IsPlainLetter(character) || character == '.';
           });
}

bool IsDomain(std::u32string_view text) {
    // Each dot is tried as the border between host and ending. In "a1.b2.com" the first leaves
    // "b2.com", whose digit rules it out as an ending; the second gives "a1.b2" and "com", which
    // pass.
    for (auto dot = text.find('.'); dot != text.npos; dot = text.find('.', dot + 1)) {
        if (IsHostName(text.substr(0, dot)) && IsEnding(text.substr(dot + 1))) return true;
    }
    return false;
}

}  // namespace

bool BirthYearValidator::BirthYearIsValid(std::string_view birthYear, std::string& error) {
    const auto year = Strings::ParseInt(birthYear);
    // Worked out in 64 bits, as a year near the lowest int would overflow the subtraction. Text
    // that is no number counts as year 0 here, but the age is then not looked at.
    const std::int64_t age = std::int64_t{DateTime::Now().year()} - year.value_or(0);
    if (!year) {
        error = AlertText("InvalidYearError.1");
    } else if (age < 0) {
        error = AlertText("InvalidYearError.2");
    } else if (age > greatestAge) {
        error = AlertText("InvalidYearError.3.Part1") + std::to_string(age) +
                AlertText("InvalidYearError.3.Part2");
    } else {
        error.clear();
    }
    return error.empty();
}

bool EmailValidator::EmailIsValid(std::string_view emailAddress) {
    const std::u32string address = Unicode::Decode(emailAddress);
    // The last one, because a quoted local part may hold others: "a@b"@example.com splits after
    // the closing quote.
    const auto at = address.rfind('@');
    if (at == address.npos) return false;
    const std::u32string local = address.substr(0, at);
    return (IsQuoted(local) || IsDottedWords(local)) && IsDomain(address.substr(at + 1));
}

bool NameValidator::NameIsValid(std::string_view name, std::string& error) {
    // Written on both outcomes, so a message from an earlier check does not linger.
    error = name.empty() ? AlertText("InvalidNameError.1") : "";
    return !name.empty();
}
