/*
 * Looks up texts in one table, selects the starting locale and names the language in use. If no
 * locale suits the device, the selected one stays.
 */
#include "family/shell/localization/localization_provider.h"

#include <algorithm>

#include "family/shell/localization/system_locale_selector.h"
#include "platform/text/string_tables.h"

std::string LocalizationProvider::LocalizeText(std::string_view key, const Arguments& args) const {
    return StringTables::Find(tableReference_, key, args).value_or("");
}

Task<> LocalizationProvider::Initialize() {
    const auto locale =
        ZevrinFamilySystemLocaleSelector::GetStartupLocale(StringTables::availableLocales());
    if (locale) StringTables::SetLocale(*locale);
    co_return;
}

std::string LocalizationUtility::GetApplicationLanguageCode() {
    const std::string& locale = StringTables::locale();
    const std::string language = locale.substr(0, locale.find('-'));
    // With tables "fr" and "fr-CA", the latter gives "fr"; "pt-BR" without a "pt" table stays
    // whole.
    return std::ranges::count(StringTables::availableLocales(), language) > 0 ? language : locale;
}
