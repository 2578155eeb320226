#include "game/foundation/current_language.h"

#include "game/foundation/config/globals.h"

Language CurrentLanguage() {
    return Globals::currentBuildVariation()->defaultLanguage;
}
