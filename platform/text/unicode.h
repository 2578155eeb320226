#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Characters within UTF-8 text. A character is a char32_t; a malformed sequence reads as U+FFFD.
///
/// Never count or cut a text that a person reads by its bytes. To work letter by letter, Decode it
/// and Encode the result. Limits and seeds that are shared with other devices and with the back end
/// count in UTF-16 units, which is the same as characters for every letter of our languages.
namespace Unicode {

inline constexpr char32_t replacement = U'\uFFFD';

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::string Encode(char32_t character);
/// Takes the first character off a text. 0 if it is empty.
char32_t TakeFirst(std::string_view& text);
/// 0 for an empty text.
char32_t First(std::string_view text);
/// Makes a text of bytes from outside: drops a byte-order mark and replaces what is malformed.
std::string FromBytes(std::string_view bytes);
/// The same, but each malformed byte becomes `standIn`, where a U+FFFD in the bytes stays one: two
/// readings with different stand-ins differ exactly where the bytes were malformed.
std::string FromBytes(std::string_view bytes, char32_t standIn);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

/// In UTF-16 units, like the indexes below.
int Length(std::string_view text);
/// The character that covers a unit. Throws ArgumentError outside the text.
char32_t At(std::string_view text, int index);
/// The characters that lie wholly within the range, which may reach outside the text.
std::string Substring(std::string_view text, int start, int length);
std::string Substring(std::string_view text, int start);
/// -1 if there is none.
int IndexOf(std::string_view text, std::string_view part, int start = 0);
int LastIndexOf(std::string_view text, std::string_view part);
/// The sum of the text's UTF-16 units, wrapping at 32 bits.
int SumOfUnits(std::string_view text);

/// One character for another, whatever the locale, so lengths stay: "ß" has no capital.
char32_t ToLower(char32_t character);
char32_t ToUpper(char32_t character);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool IsLetter(char32_t character);          ///< Category L.
bool IsUpper(char32_t character);           ///< Lu.
bool IsLower(char32_t character);           ///< Ll.
bool IsDigit(char32_t character);           ///< Nd.
bool IsNumber(char32_t character);          ///< N.
bool IsPunctuation(char32_t character);     ///< P.
bool IsSpaceSeparator(char32_t character);  ///< Zs.
bool IsWhiteSpace(char32_t character);      ///< Z, tabs and line breaks.
bool IsControl(char32_t character);         ///< Cc.
bool IsFormat(char32_t character);          ///< Cf: invisible marks that steer the text about them.
bool IsMark(char32_t character);            ///< M: accents that combine with the letter before.

/// Joins letters with their combining accents (form C), or parts them (form D).
std::string Composed(std::string_view text);
std::string Decomposed(std::string_view text);

}  // namespace Unicode
