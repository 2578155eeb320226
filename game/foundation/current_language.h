#pragma once

#include "game/foundation/language.h"

/// The language of the child who is playing; while nobody is, the build's default language.
Language CurrentLanguage();
