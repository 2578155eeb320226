#include "game/foundation/current_language.h"

#include "game/foundation/config/globals.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/device/device.h"

Language CurrentLanguage() {
    if (SaveManager::ProfileLoaded()) return SaveManager::currentProfile()->language;
    return Globals::currentBuildVariation()->defaultLanguage;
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
