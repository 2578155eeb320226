#pragma once

#include "game/foundation/language.h"

enum class SystemLanguage;

/// The language of the child who is playing; while nobody is, the build's default language.
Language CurrentLanguage();
/// The same, but while nobody is playing the device's language.
Language CurrentOrDeviceLanguage();
/// The device's if the build has it, or else the default: the parents' language.
Language DeviceLanguage();
/// The build's. An error is logged if the build leaves it out.
Language DefaultLanguage();
bool IsLanguageAvailable(Language language);

namespace ExtensionMethods {

/// The game's language for a device's. US English stands in for all that it has no mapping for.
Language ToLanguage(SystemLanguage systemLanguage);

}  // namespace ExtensionMethods
