/*
 * Reads and writes UTF-8 one character at a time and builds searching, case mapping, UTF-16
 * conversion and normal forms on that. TakeFirst drives most loops: it shortens the view it is
 * given by at least one byte, so they end. Append is its counterpart for writing, and both put
 * U+FFFD in place of what is no valid character. Lengths and indexes count UTF-16 units through
 * UnitsOf, so finding one means walking the text from its start.
 */
#include "platform/text/unicode.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

#include <fmt/format.h>
#include <utf8proc.h>

#include "platform/core/error.h"

namespace Unicode {
namespace {

constexpr char32_t firstPaired = 0x10000;
constexpr char32_t highSurrogates = 0xD800;
constexpr char32_t lowSurrogates = 0xDC00;

int UnitsOf(char32_t character) {
    return character < firstPaired ? 1 : 2;
}

// Each half of the surrogates spans 0x400 units, enough for ten bits of a character.
bool IsAmong(char32_t unit, char32_t surrogates) {
    return unit >= surrogates && unit < surrogates + 0x400;
}

// Surrogates and values above U+10FFFF have no UTF-8 form and are replaced first. Four bytes hold
// the longest encoding.
void Append(std::string& text, char32_t character) {
    if (!utf8proc_codepoint_valid(character)) character = replacement;
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(character, bytes));
}

// The number of characters stays, but the number of bytes may change, so the result is built anew
// rather than in place.
std::string Mapped(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    while (!text.empty()) Append(result, map(TakeFirst(text)));
    return result;
}

// Relies on the library's numbering, in which the subcategories of a group such as letters or
// marks follow one another.
bool IsIn(char32_t character, utf8proc_category_t first, utf8proc_category_t last) {
    const auto category = utf8proc_category(character);
    return category >= first && category <= last;
}

bool IsIn(char32_t character, utf8proc_category_t category) {
    return utf8proc_category(character) == category;
}

std::string Normalized(std::string_view text, utf8proc_option_t form) {
    // The round trip replaces malformed bytes, on which utf8proc_map would fail.
    const std::string valid = Encode(Decode(text));
    utf8proc_uint8_t* bytes = nullptr;
    const auto size = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(valid.data()),
                                   valid.size(), &bytes, utf8proc_option_t(form | UTF8PROC_STABLE));
    // The library allocates the result with malloc, so it must go back through free, after the
    // string has been copied from it.
    const std::unique_ptr<void, decltype(&std::free)> owner(bytes, std::free);
    // A negative size is an error code; the text is then returned without being normalized.
    return size < 0 ? valid : std::string(bytes, bytes + size);
}

}  // namespace

// A malformed sequence loses just its first byte per call, so the cut-off pair E2 82 reads as two
// U+FFFD. A NUL character in the text also returns 0, so loops must test for emptiness and not for
// the result.
char32_t TakeFirst(std::string_view& text) {
    if (text.empty()) return 0;
    utf8proc_int32_t character = 0;
    const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                       text.size(), &character);
    text.remove_prefix(size > 0 ? size : 1);
    return size > 0 ? character : replacement;
}

// The view is passed by value, so the caller's text keeps its first character.
char32_t First(std::string_view text) {
    return TakeFirst(text);
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeFirst(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) Append(text, character);
    return text;
}

std::string Encode(char32_t character) {
    return Encode(std::u32string_view(&character, 1));
}

std::string FromBytes(std::string_view bytes) {
    return FromBytes(bytes, replacement);
}

std::string FromBytes(std::string_view bytes, char32_t standIn) {
    // One mark at the very start is dropped; any later U+FEFF stays as a character.
    if (First(bytes) == U'\uFEFF') TakeFirst(bytes);
    std::string text;
    while (!bytes.empty()) {
        const std::size_t before = bytes.size();
        const char32_t character = TakeFirst(bytes);
        // A malformed byte is taken alone, and U+FFFD itself is three.
        const bool isMalformed = character == replacement && before - bytes.size() == 1;
        Append(text, isMalformed ? standIn : character);
    }
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (char32_t character : Decode(text)) {
        if (character < firstPaired) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600: its upper bits, 0x3D, give D83D and its low ten,
            // 0x200, give DE00. The subtraction does not touch the low ten bits, so the next line
            // can do without it.
            units += static_cast<char16_t>(highSurrogates + ((character - firstPaired) >> 10));
            units += static_cast<char16_t>(lowSurrogates + (character & 0x3FF));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); i++) {
        char32_t character = units[i];
        if (IsAmong(character, highSurrogates) && i + 1 < units.size() &&
            IsAmong(units[i + 1], lowSurrogates)) {
            // The increment skips the second half of the pair. A surrogate without its partner
            // never gets here, and Append turns it into U+FFFD.
            character = firstPaired + ((character & 0x3FF) << 10) + (units[++i] & 0x3FF);
        }
        Append(text, character);
    }
    return text;
}

int Length(std::string_view text) {
    int length = 0;
    while (!text.empty()) length += UnitsOf(TakeFirst(text));
    return length;
}

// `end` is the unit after the current character, so both units of a pair find the same one: in
// "a😀b", 1 and 2 give the emoji and 3 gives "b". Calling this for every index walks the text again
// each time.
char32_t At(std::string_view text, int index) {
    std::string_view rest = text;
    for (int end = 0; index >= 0 && !rest.empty();) {
        const char32_t character = TakeFirst(rest);
        end += UnitsOf(character);
        if (index < end) return character;
    }
    throw ArgumentError(fmt::format("There is no character {} in \"{}\"", index, text));
}

std::string Substring(std::string_view text, int start, int length) {
    // The sum needs 64 bits, because the overload without a length passes the largest int. A
    // negative start uses up length: -1 and 3 give the units 0 and 1.
    const std::int64_t end = std::int64_t{start} + length;
    std::string part;
    for (int at = 0; at < end && !text.empty();) {
        const char32_t character = TakeFirst(text);
        // A pair that an edge would cut is left out whole: units 0 to 2 of "a😀b" give just "a".
        if (at >= start && at + UnitsOf(character) <= end) Append(part, character);
        at += UnitsOf(character);
    }
    return part;
}

std::string Substring(std::string_view text, int start) {
    return Substring(text, start, std::numeric_limits<int>::max());
}

int IndexOf(std::string_view text, std::string_view part, int start) {
    for (int at = 0;; at += UnitsOf(TakeFirst(text))) {
        // Testing before the check for emptiness lets an empty part be found at the very end. A
        // start beyond the text gives -1.
        if (at >= start && text.starts_with(part)) return at;
        if (text.empty()) return -1;
    }
}

int LastIndexOf(std::string_view text, std::string_view part) {
    const auto at = text.rfind(part);
    // rfind counts bytes, so what precedes the match is measured again in units.
    return at == text.npos ? -1 : Length(text.substr(0, at));
}

int SumOfUnits(std::string_view text) {
    // Unsigned, because its overflow is defined to wrap; the returned int may be negative.
    std::uint32_t sum = 0;
    for (char16_t unit : ToUtf16(text)) sum += unit;
    return static_cast<int>(sum);
}

char32_t ToLower(char32_t character) {
    return utf8proc_tolower(character);
}

char32_t ToUpper(char32_t character) {
    // The library would give the rare capital sharp s, which no child is taught.
    return character == U'ß' ? character : utf8proc_toupper(character);
}

std::string ToLower(std::string_view text) {
    return Mapped(text, ToLower);
}

std::string ToUpper(std::string_view text) {
    return Mapped(text, ToUpper);
}

bool IsLetter(char32_t character) {
    return IsIn(character, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LO);
}

bool IsUpper(char32_t character) {
    return IsIn(character, UTF8PROC_CATEGORY_LU);
}

bool IsLower(char32_t character) {
    return IsIn(character, UTF8PROC_CATEGORY_LL);
}

bool IsDigit(char32_t character) {
    return IsIn(character, UTF8PROC_CATEGORY_ND);
}

bool IsNumber(char32_t character) {
    return IsIn(character, UTF8PROC_CATEGORY_ND, UTF8PROC_CATEGORY_NO);
}

bool IsPunctuation(char32_t character) {
    return IsIn(character, UTF8PROC_CATEGORY_PC, UTF8PROC_CATEGORY_PO);
}

bool IsSpaceSeparator(char32_t character) {
    return IsIn(character, UTF8PROC_CATEGORY_ZS);
}

// Tabs, line breaks and U+0085 are control characters by category, so they are named here.
// IsControl holds for them as well, which matters to callers that ask both.
bool IsWhiteSpace(char32_t character) {
    return (character >= '\t' && character <= '\r') || character == U'\x85' ||
           IsIn(character, UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_ZP);
}

bool IsControl(char32_t character) {
    return IsIn(character, UTF8PROC_CATEGORY_CC);
}

bool IsFormat(char32_t character) {
    return IsIn(character, UTF8PROC_CATEGORY_CF);
}

bool IsMark(char32_t character) {
    return IsIn(character, UTF8PROC_CATEGORY_MN, UTF8PROC_CATEGORY_ME);
}

std::string Composed(std::string_view text) {
    return Normalized(text, UTF8PROC_COMPOSE);
}

std::string Decomposed(std::string_view text) {
    return Normalized(text, UTF8PROC_DECOMPOSE);
}

}  // namespace Unicode
