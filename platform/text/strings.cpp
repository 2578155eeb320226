/*
 * Trims, splits, joins, escapes, fills, compares and parses UTF-8 texts. Where single characters
 * matter they are taken from the front of a view with Unicode::TakeFirst, while Split looks for
 * its separator as bytes. Larger functions are built from smaller ones: Replace is Split and Join,
 * Lines is Replace and SplitAtAny, and Fill reads its indexes with ParseInt. Nothing here keeps
 * state between calls.
 */
#include "platform/text/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "platform/text/unicode.h"

namespace Strings {
namespace {

std::string_view WithoutLeading(std::string_view text, auto isTrimmed) {
    // TakeFirst shortens rest even when the character is to stay, so text follows only after the
    // test has passed.
    for (auto rest = text; !rest.empty() && isTrimmed(Unicode::TakeFirst(rest));) text = rest;
    return text;
}

std::string_view WithoutTrailing(std::string_view text, auto isTrimmed) {
    // Characters are read from the front, so the whole text is scanned and the end of the last one
    // to keep is remembered: "a b  " sets kept to 1 and then to 3. If all are trimmed it stays 0.
    std::size_t kept = 0;
    for (auto rest = text; !rest.empty();) {
        if (!isTrimmed(Unicode::TakeFirst(rest))) kept = text.size() - rest.size();
    }
    return text.substr(0, kept);
}

auto AnyOf(std::u32string_view characters) {
    return [characters](char32_t c) { return characters.find(c) != characters.npos; };
}

void AddPart(std::vector<std::string>& parts, std::string_view part, EmptyParts empty) {
    if (!part.empty() || empty == EmptyParts::Keep) parts.emplace_back(part);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    // from_chars takes a minus but no plus, so a plus is skipped here. "+-5" keeps its plus and
    // fails, where skipping it would give -5.
    const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* end = trimmed.data() + trimmed.size();
    Number number{};
    const auto result = std::from_chars(trimmed.data() + plus, end, number);
    // Rejects an overflow, anything after the number, as in "12a", and the "inf" and "nan" that
    // from_chars reads for floating-point types.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number)) return {};
    return number;
}

}  // namespace

std::string Trim(std::string_view text) {
    return TrimEnd(WithoutLeading(text, Unicode::IsWhiteSpace));
}

std::string TrimStart(std::string_view text) {
    return std::string(WithoutLeading(text, Unicode::IsWhiteSpace));
}

std::string TrimEnd(std::string_view text) {
    return std::string(WithoutTrailing(text, Unicode::IsWhiteSpace));
}

std::string Trim(std::string_view text, std::u32string_view characters) {
    return TrimEnd(WithoutLeading(text, AnyOf(characters)), characters);
}

std::string TrimStart(std::string_view text, std::u32string_view characters) {
    return std::string(WithoutLeading(text, AnyOf(characters)));
}

std::string TrimEnd(std::string_view text, std::u32string_view characters) {
    return std::string(WithoutTrailing(text, AnyOf(characters)));
}

bool IsBlank(std::string_view text) {
    return WithoutLeading(text, Unicode::IsWhiteSpace).empty();
}

std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyParts empty) {
    std::vector<std::string> parts;
    // An empty separator would be found at 0 for ever, so the text then stays one part. With Keep
    // there is at least one part, even for an empty text: "a," gives "a" and "".
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        AddPart(parts, text.substr(0, at), empty);
        text.remove_prefix(at + separator.size());
    }
    AddPart(parts, text, empty);
    return parts;
}

std::vector<std::string> SplitAtAny(std::string_view text, std::u32string_view separators,
                                    EmptyParts empty) {
    std::vector<std::string> parts;
    for (auto rest = text; !rest.empty();) {
        const auto before = text.substr(0, text.size() - rest.size());
        if (!AnyOf(separators)(Unicode::TakeFirst(rest))) continue;
        AddPart(parts, before, empty);
        text = rest;
    }
    AddPart(parts, text, empty);
    return parts;
}

std::vector<std::string> Lines(std::string_view text) {
    // A CRLF becomes one LF first, or it would count as two breaks. Keep gives at least one part,
    // so back() exists; an empty text ends as no lines.
    auto lines = SplitAtAny(Replace(text, "\r\n", "\n"), U"\r\n");
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty()) characters.push_back(Unicode::Encode(Unicode::TakeFirst(text)));
    return characters;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    return fmt::format("{}", fmt::join(parts, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string Printable(std::string_view text, std::size_t longest) {
    std::string printable;
    const std::u32string characters = Unicode::Decode(text);
    // Counts characters before escaping, so no escape is cut in two and the result may be longer
    // than `longest`.
    for (const char32_t character : std::u32string_view(characters).substr(0, longest)) {
        if (character == U'\n') {
            printable += "\\n";
        } else if (character == U'\r') {
            printable += "\\r";
        } else if (character == U'\t') {
            printable += "\\t";
        } else if (Unicode::IsControl(character) || Unicode::IsFormat(character) ||
                   character == U'\u2028' || character == U'\u2029') {
            printable += fmt::format("\\u{:04x}", static_cast<std::uint32_t>(character));
        } else {
            printable += Unicode::Encode(character);
        }
    }
    if (characters.size() > longest)
        printable += fmt::format("… ({} characters in all)", characters.size());
    return printable;
}

std::string Fill(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string text;
    while (!pattern.empty()) {
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            // Drops one of the two braces and leaves the other to be copied below: "{{0}}" becomes
            // "{0}".
            pattern.remove_prefix(1);
        } else if (pattern.starts_with('{')) {
            const auto close = pattern.find('}');
            // Without a closing brace "{0" still parses as 0, hence the test for npos. "{x}" gives
            // -1; then only the brace is copied and reading goes on behind it.
            const int index = ParseInt(pattern.substr(1, close - 1)).value_or(-1);
            if (close != pattern.npos && index >= 0 && index < std::ssize(arguments)) {
                text += arguments[index];
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        text += pattern.front();
        pattern.remove_prefix(1);
    }
    return text;
}

int CompareOrdinal(std::string_view a, std::string_view b) {
    // The order differs from that of the bytes: U+1F600 starts with the unit D83D and so comes
    // before U+FF21, though its UTF-8 is the greater.
    return Unicode::ToUtf16(a).compare(Unicode::ToUtf16(b));
}

int CompareIgnoringCase(std::string_view a, std::string_view b) {
    // Upper case decides where signs between the two cases go: "_" (5F) comes after "B" (42), but
    // would come before "b" (62).
    return CompareOrdinal(Unicode::ToUpper(a), Unicode::ToUpper(b));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty()) {
        if (Unicode::ToUpper(Unicode::TakeFirst(a)) != Unicode::ToUpper(Unicode::TakeFirst(b))) {
            return false;
        }
    }
    return a.empty() && b.empty();
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string FromNumber(float number) {
    // A float needs its own overload: 0.1f widened to double would print as 0.10000000149011612.
    return fmt::format("{}", number);
}

std::string FromNumber(double number) {
    return fmt::format("{}", number);
}

}  // namespace Strings
