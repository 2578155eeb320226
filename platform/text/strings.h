#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Everyday work on UTF-8 texts. None of it depends on the locale. Case, lengths and single
/// characters are in unicode.h.
namespace Strings {

/// Without the white space at its ends.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
/// Without any of these characters at its ends.
std::string Trim(std::string_view text, std::u32string_view characters);
std::string TrimStart(std::string_view text, std::u32string_view characters);
std::string TrimEnd(std::string_view text, std::u32string_view characters);
/// Empty, or only white space.
bool IsBlank(std::string_view text);

enum class EmptyParts { Keep, Drop };

std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyParts empty = EmptyParts::Keep);
/// Splits at each of several characters.
std::vector<std::string> SplitAtAny(std::string_view text, std::u32string_view separators,
                                    EmptyParts empty = EmptyParts::Keep);
/// Lines end with LF, CR or both. A final line break starts no further line.
std::vector<std::string> Lines(std::string_view text);
/// Each character as a text of its own.
std::vector<std::string> Characters(std::string_view text);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

/// Replaces every occurrence, from the left.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
/// For a text from outside that goes to a terminal or into one line of a message: control and
/// format characters (such as a right-to-left override, which would turn the rest of the line
/// about) and line separators are written as escapes, "\n" or "\u202e", as JSON writes them, and
/// malformed UTF-8 as U+FFFD. A text of more than `longest` characters is cut there, and the cut
/// says how long it was.
std::string Printable(std::string_view text, std::size_t longest = SIZE_MAX);

/// As much of a name or a value from a file as a message quotes.
constexpr std::size_t longestQuote = 80;

/// Fills "{0}", "{1}"... in a text that comes from data; "{{" and "}}" stand for braces. Anything
/// else stays as it is, so a translator's slip shows instead of throwing.
std::string Fill(std::string_view pattern, const std::vector<std::string>& arguments);

/// Negative, zero or positive, by UTF-16 units.
int CompareOrdinal(std::string_view a, std::string_view b);
int CompareIgnoringCase(std::string_view a, std::string_view b);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The whole text must be one decimal number in range; a sign and blanks around it are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// With a point, never a comma. Only finite numbers.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The shortest text that reads back as the same number: "1", "2.5", "0.1".
std::string FromNumber(float number);
std::string FromNumber(double number);

}  // namespace Strings
