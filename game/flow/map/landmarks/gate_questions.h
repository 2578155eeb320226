#pragma once

#include <string_view>
#include <vector>

#include "game/foundation/language.h"

/// How the grown-ups' gate asks for a word of its row.
struct GateQuestions {
    /// With {} for the ordinal.
    std::string_view instruction;
    /// By position in the row. An empty one is never asked.
    std::vector<std::string_view> ordinals;

    static GateQuestions Of(Language language);
};
