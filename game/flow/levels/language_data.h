#pragma once

#include <string>
#include <vector>

#include "game/foundation/language.h"
#include "platform/storage/json_fwd.h"

/// What the map needs of a language's text asset "languageData".
struct MapLanguageData {
    struct TutorialStep {
        std::vector<std::string> vowels;
        std::string crystalConsonant;

        void Describe(JsonFields& f);
    };

    std::vector<TutorialStep> tutorial;
    /// The row of the grown-ups' gate.
    std::vector<std::string> gateWords;

    /// Empty for a language that the app does not have. It lasts until the app ends.
    static const MapLanguageData& Of(Language language);

    void Describe(JsonFields& f);
};
