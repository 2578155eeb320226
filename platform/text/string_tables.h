#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"

/// Translated texts, by table and key, in the selected locale.
///
/// The resource "StringTables/locales" is a JSON list of the locales, and
/// "StringTables/<table>/<locale>" an object of keys and texts. A key that "pt-BR" lacks is looked
/// for in "pt" and then in "en". A malformed file throws FormatError when it is first needed.
class StringTables {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;
    /// For "{0}", "{1}" and so on.
    using Arguments = std::vector<std::string>;

    static constexpr std::string_view fallbackLocale = "en";

    /// Whoever shows a text asks for it again then.
    static inline Event<> onLocaleChanged;

    static const std::vector<std::string>& availableLocales();
    /// At first the fallback.
    static const std::string& locale();
    /// Throws ArgumentError unless it is available.
    static void SetLocale(const std::string& code);

    /// Nothing if there is no such entry.
    static std::optional<std::string> Find(std::string_view table, std::string_view key,
                                           const Arguments& arguments = {});
    /// A missing entry gives a text that starts with "No translation found".
    static std::string Get(std::string_view table, std::string_view key,
                           const Arguments& arguments = {});

    /// Adds or replaces entries, and makes the locale available.
    static void Add(std::string_view table, const std::string& locale, const Entries& entries);
};

/// Names one entry of a string table, with the arguments for it.
struct LocalizedString {
    std::string table;
    std::string key;
    StringTables::Arguments arguments;

    bool empty() const { return key.empty(); }
    /// In the locale selected now; empty if it names no entry at all.
    std::string text() const { return empty() ? "" : StringTables::Get(table, key, arguments); }
};
