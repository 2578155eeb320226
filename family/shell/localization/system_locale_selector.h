#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/device/device_facts.h"

/// Chooses the locale of the parents' screens from the device's language.
namespace ZevrinFamilySystemLocaleSelector {

/// "en" for a language that the framework does not speak.
std::string GetCurrentCultureFromLanguage(SystemLanguage language);
std::string GetCurrentCulture();
/// The device's own region, such as "fr-CA", where there is a locale for it; or else the device's
/// culture, or else the nearest one of the same language.
std::optional<std::string> GetStartupLocale(const std::vector<std::string>& availableLocales);

}  // namespace ZevrinFamilySystemLocaleSelector
