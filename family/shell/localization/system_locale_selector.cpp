/*
 * Matches the device's language to the locales that have tables, from the closest fit to the
 * loosest. GetStartupLocale tries the exact region, then the culture, then its bare language, then
 * another region of that language.
 */
#include "family/shell/localization/system_locale_selector.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/device/device.h"

namespace ZevrinFamilySystemLocaleSelector {

namespace {

std::string LanguageOf(const std::string& code) {
    return code.substr(0, code.find('-'));
}

}  // namespace

std::string GetCurrentCultureFromLanguage(SystemLanguage language) {
    using enum SystemLanguage;
    static constexpr std::pair<SystemLanguage, const char*> cultures[] = {
        {Danish, "da"},        {Dutch, "nl"},    {French, "fr"},    {German, "de"},
        {Italian, "it"},       {Japanese, "ja"}, {Norwegian, "nb"}, {Polish, "pl"},
        {Portuguese, "pt-BR"}, {Spanish, "es"},  {Swedish, "sv"},   {Turkish, "tr"},
        {Ukrainian, "uk"},
    };
    for (const auto& [spoken, culture] : cultures) {
        if (spoken == language) return culture;
    }
    return "en";
}

std::string GetCurrentCulture() {
    return GetCurrentCultureFromLanguage(Device::language());
}

std::optional<std::string> GetStartupLocale(const std::vector<std::string>& availableLocales) {
    const auto has = [&](const std::string& code) {
        return std::ranges::count(availableLocales, code) > 0;
    };
    // A region with a table of its own, such as Quebec, which sets its marks apart otherwise than
    // France does, reads that one.
    const std::string& region = Device::facts().locale;
    // Only a code with a region is taken here; a bare "fr" goes through the culture below.
    if (Device::language() != SystemLanguage::Unknown && region.find('-') != std::string::npos &&
        has(region))
        return region;
    const std::string culture = GetCurrentCulture();
    if (has(culture)) return culture;
    const std::string language = LanguageOf(culture);
    if (has(language)) return language;
    // For Portuguese with neither "pt-BR" nor "pt" on offer, a "pt-PT" is taken. The first match
    // in the list wins.
    for (const std::string& locale : availableLocales) {
        if (LanguageOf(locale) == language) return locale;
    }
    // An unknown language counts as English above, so the English tables have been tried by now.
    if (Device::language() == SystemLanguage::Unknown) return std::nullopt;

    Log::Info("failed to retrieve locale for culture: {}, try with Language", language);
    // A language missing from the cultures was also searched for as English. Its own code gets a
    // chance here, when there is no English table.
    const std::string spoken = LanguageOf(Device::facts().locale);
    return has(spoken) ? std::optional(spoken) : std::nullopt;
}

}  // namespace ZevrinFamilySystemLocaleSelector
