/*
 * Decides which language applies, from the playing child, the device and the build variation. The
 * device's language is first mapped to one of the game's, then checked against the build, and
 * gives way to the build's default if it is left out. The build variation must be loaded before
 * anything here asks for it.
 */
#include "game/foundation/current_language.h"

#include "game/foundation/config/build_variation.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/playing_child.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/device/device.h"

// The child's own language is returned without asking whether the build has it.
Language CurrentLanguage() {
    if (PlayingChild().IsPlaying()) return PlayingChild().language();
    return Globals::currentBuildVariation()->defaultLanguage;
}

Language CurrentOrDeviceLanguage() {
    if (PlayingChild().IsPlaying()) return PlayingChild().language();
    return DeviceLanguage();
}

// On a Swedish device, a build without Swedish gives the default. An unmapped device language
// becomes US English first, and that has to be available too.
Language DeviceLanguage() {
    const Language language = ExtensionMethods::ToLanguage(Device::language());
    if (IsLanguageAvailable(language)) return language;
    Log::Info("Language: {} not available. returning default language instead.",
              EnumName(Device::language()));
    return DefaultLanguage();
}

Language DefaultLanguage() {
    const Language language = Globals::currentBuildVariation()->defaultLanguage;
    if (!IsLanguageAvailable(language)) Log::Error("Default language not available!");
    return language;
}

// The enumerator check comes first, so LanguageEnabled is asked only about declared values.
bool IsLanguageAvailable(Language language) {
    return IsEnumerator(language) && Globals::currentBuildVariation()->LanguageEnabled(language);
}

Language ExtensionMethods::ToLanguage(SystemLanguage systemLanguage) {
    switch (systemLanguage) {
        case SystemLanguage::French:
            return Device::facts().locale == "fr-CA" ? Language::Canadian_French : Language::French;
        case SystemLanguage::German: return Language::German;
        case SystemLanguage::Italian: return Language::Italian;
        case SystemLanguage::Norwegian: return Language::Norwegian;
        case SystemLanguage::Portuguese: return Language::Brazilian_Portuguese;
        case SystemLanguage::Swedish: return Language::Swedish;
        default: return Language::US_English;
    }
}
