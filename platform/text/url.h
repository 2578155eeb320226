#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// An absolute URL taken apart, and the ways of escaping text for one.
struct Url {
    /// Names and values in order, unescaped. A name may repeat.
    using Query = std::vector<std::pair<std::string, std::string>>;

    std::string scheme;  ///< In lower case.
    std::string host;    ///< In lower case; may be empty, as in "tumo:open".
    std::optional<int> port;
    std::string path;      ///< Still escaped, like the two below.
    std::string query;     ///< Without the "?".
    std::string fragment;  ///< Without the "#".

    /// Nothing without a scheme, with a bad port, or with control characters.
    static std::optional<Url> Parse(std::string_view text);

    /// Whether it is http or https, with a host.
    bool isWeb() const;

    /// For queries, forms and the names of clips: a blank becomes "+", hexadecimal digits are in
    /// lower case, and letters, digits and `-_.~*()` stay.
    static std::string Escape(std::string_view text);
    /// As RFC 3986 has it: a blank becomes "%20", hexadecimal digits are in upper case, and
    /// letters, digits and `-_.~` stay.
    static std::string EscapeData(std::string_view text);
    /// Undoes Escape. A "%" that starts no escape stays.
    static std::string Unescape(std::string_view text);
    /// Undoes EscapeData: a "+" stays.
    static std::string UnescapeData(std::string_view text);

    /// Reads "a=1&b=2", with or without a leading "?". It is a form's body too.
    static Query ParseQuery(std::string_view query);
    static std::string BuildQuery(const Query& query);
    /// The first value of this name in the URL's query.
    std::optional<std::string> Parameter(std::string_view name) const;
};
