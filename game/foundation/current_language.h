#pragma once

#include "game/foundation/language.h"

enum class SystemLanguage;

/// The language of the child who is playing; while nobody is, the build's default language.
Language CurrentLanguage();

namespace ExtensionMethods {

/// The game's language for a device's. US English stands in for all that it has no mapping for.
Language ToLanguage(SystemLanguage systemLanguage);

}  // namespace ExtensionMethods
