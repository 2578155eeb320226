/*
 * Takes URLs apart and escapes text for them. Parse cuts from the outside in: the scheme, then the
 * fragment and the query from the end, then the authority, and what is left is the path. Path,
 * query and fragment stay escaped in the Url; ParseQuery unescapes names and values only after
 * splitting, so an escaped "&" or "=" does not act as a separator.
 */
#include "platform/text/url.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include <fmt/format.h>

#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAlphanumericOr(char c, std::string_view others) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || others.find(c) != others.npos;
}

/// Cuts the text at the first mark, and returns what followed it.
std::string_view CutAfter(std::string_view& text, char mark) {
    // Without the mark the text stays whole and the result is empty, so "a" and "a=" give the same
    // pair. "a=b=c" cut at "=" leaves "a" and returns "b=c".
    const auto at = text.find(mark);
    if (at == text.npos) return {};
    return std::exchange(text, text.substr(0, at)).substr(at + 1);
}

template <class Number>
std::optional<Number> ParseDigits(std::string_view digits, int base) {
    Number number = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, number, base);
    // All digits must be read and the number must fit its type: "70000" is no std::uint16_t, and
    // empty text fails too.
    if (result.ec != std::errc{} || result.ptr != end) return {};
    return number;
}

bool ReadAuthority(std::string_view authority, Url& url) {
    // Browsers end the host at a backslash, so they and we would disagree on where this leads.
    if (authority.find_first_of("\\ ") != authority.npos) return false;
    // What stands before the last "@" is user information and is dropped.
    if (const auto at = authority.rfind('@'); at != authority.npos) authority.remove_prefix(at + 1);
    const auto colon = authority.rfind(':');
    // An IPv6 host such as "[::1]" has colons of its own, so a final "]" means that there is no
    // port. "[::1]:80" still yields 80.
    if (colon != authority.npos && !authority.ends_with(']')) {
        const auto digits = authority.substr(colon + 1);
        url.port = ParseDigits<std::uint16_t>(digits, 10);
        // "host:" with nothing after the colon is accepted and leaves the port unset.
        if (!url.port && !digits.empty()) return false;
        authority = authority.substr(0, colon);
    }
    url.host = Unicode::ToLower(authority);
    return true;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    // The bytes are compared as unsigned, since where char is signed those of non-ASCII letters
    // would be negative and count as control characters.
    if (std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7F; })) return {};
    const auto colon = text.find(':');
    if (colon == text.npos || !IsAsciiLetter(text.front())) return {};
    const auto scheme = text.substr(0, colon);
    if (!std::ranges::all_of(scheme, [](char c) { return IsAlphanumericOr(c, "+-."); })) return {};
    text.remove_prefix(colon + 1);

    Url url;
    url.scheme = Unicode::ToLower(scheme);
    // The fragment goes first, because a "?" after "#" belongs to it: "a:b#c?d" has the fragment
    // "c?d" and no query.
    url.fragment = CutAfter(text, '#');
    url.query = CutAfter(text, '?');
    if (text.starts_with("//")) {
        // Without a further slash, find returns npos and the minimum makes all the rest the
        // authority, with an empty path.
        const auto end = std::min(text.find('/', 2), text.size());
        if (!ReadAuthority(text.substr(2, end - 2), url)) return {};
        text.remove_prefix(end);
    }
    url.path = text;
    return url;
}

bool Url::isWeb() const {
    return (scheme == "http" || scheme == "https") && !host.empty();
}

std::string Url::Escape(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        // Works byte by byte, so "é" becomes "%c3%a9". A "+" is escaped, which keeps it apart from
        // a blank.
        if (IsAlphanumericOr(c, "-_.~*() ")) {
            escaped += c == ' ' ? '+' : c;
        } else {
            escaped += fmt::format("%{:02x}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string Url::EscapeData(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        if (IsAlphanumericOr(c, "-_.~")) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string Url::Unescape(std::string_view text) {
    // The blanks must come first: "a%2Bb+c" gives "a+b c", while the other order would lose the
    // escaped plus.
    return UnescapeData(Strings::Replace(text, "+", " "));
}

std::string Url::UnescapeData(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        std::optional<std::uint8_t> byte;
        if (text.size() >= 3 && text[0] == '%') {
            byte = ParseDigits<std::uint8_t>(text.substr(1, 2), 16);
        }
        // A failed escape yields its "%" alone and reading resumes at the next byte, so "%%41"
        // gives "%A".
        plain += byte ? static_cast<char>(*byte) : text[0];
        text.remove_prefix(byte ? 3 : 1);
    }
    return plain;
}

Url::Query Url::ParseQuery(std::string_view query) {
    if (query.starts_with('?')) query.remove_prefix(1);
    Query pairs;
    for (std::string_view name : Strings::Split(query, "&", Strings::EmptyParts::Drop)) {
        // CutAfter also shortens `name` to the part before "=", so it must run before the name is
        // unescaped.
        const auto value = CutAfter(name, '=');
        pairs.emplace_back(Unescape(name), Unescape(value));
    }
    return pairs;
}

std::string Url::BuildQuery(const Query& query) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : query) pairs.push_back(Escape(name) + "=" + Escape(value));
    return Strings::Join(pairs, "&");
}

std::optional<std::string> Url::Parameter(std::string_view name) const {
    for (const auto& [key, value] : ParseQuery(query)) {
        if (key == name) return value;
    }
    return {};
}
