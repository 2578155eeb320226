/*
 * Looks up translated texts in the selected locale, then its language, then the fallback, and
 * fills in the arguments. One shared state holds the list of locales, the selected one and the
 * tables read so far. Lookups and additions both reach a table through EntriesOf, which reads its
 * file at the first request and keeps it, so added entries lie over those from the file.
 */
#include "platform/text/string_tables.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/error.h"
#include "platform/core/static.h"
#include "platform/scene/resources.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"

namespace {

/// An empty one if there is no such file.
template <class T>
T Load(const std::string& path) {
    const auto text = Resources::LoadText(path);
    try {
        return text ? ReadJson<T>(*text) : T();
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("{}: {}", path, error.what()));
    }
}

struct State {
    std::vector<std::string> locales = Load<std::vector<std::string>>("StringTables/locales");
    std::string locale{StringTables::fallbackLocale};
    std::map<std::string, StringTables::Entries> entriesByPath;
};

Static<State> state;

StringTables::Entries& EntriesOf(std::string_view table, std::string_view locale) {
    const std::string path = fmt::format("StringTables/{}/{}", table, locale);
    auto& loaded = state->entriesByPath;
    // A missing file is kept as an empty table, so it is looked for once. If Load throws, nothing
    // is kept and the next request reads the file again.
    if (!loaded.contains(path)) loaded.emplace(path, Load<StringTables::Entries>(path));
    return loaded.at(path);
}

bool IsAvailable(const std::string& code) {
    return std::ranges::count(state->locales, code) > 0;
}

}  // namespace

const std::vector<std::string>& StringTables::availableLocales() {
    return state->locales;
}

const std::string& StringTables::locale() {
    return state->locale;
}

void StringTables::SetLocale(const std::string& code) {
    if (code == state->locale) return;
    if (code != fallbackLocale && !IsAvailable(code)) {
        throw ArgumentError(fmt::format("There is no locale \"{}\"", code));
    }
    // Set before the event, so that listeners who ask for their texts again get the new locale.
    state->locale = code;
    onLocaleChanged.Raise();
}

std::optional<std::string> StringTables::Find(std::string_view table, std::string_view key,
                                              const Arguments& arguments) {
    const std::string_view selected = state->locale;
    // "pt-BR" gives "pt-BR", "pt" and "en". Without a hyphen find gives npos and substr the whole
    // code, so "de" is tried twice, the second time from memory.
    for (auto code : {selected, selected.substr(0, selected.find('-')), fallbackLocale}) {
        const Entries& entries = EntriesOf(table, code);
        const auto found = entries.find(key);
        if (found != entries.end()) return Strings::Fill(found->second, arguments);
    }
    return {};
}

std::string StringTables::Get(std::string_view table, std::string_view key,
                              const Arguments& arguments) {
    if (auto text = Find(table, key, arguments)) return *text;
    return fmt::format("No translation found for '{}' in {}", key, table);
}

void StringTables::Add(std::string_view table, const std::string& locale, const Entries& entries) {
    if (!IsAvailable(locale)) state->locales.push_back(locale);
    for (const auto& [key, text] : entries) EntriesOf(table, locale)[key] = text;
}
