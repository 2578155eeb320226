/*
 * Reads a language's map data from JSON when it is first asked for, then answers from memory.
 */
#include "game/flow/levels/language_data.h"

#include <map>

#include "game/content/localization/localization_manager.h"
#include "platform/core/static.h"
#include "platform/scene/resources.h"
#include "platform/storage/json.h"

namespace {
Static<std::map<Language, MapLanguageData>> loaded;
}

void MapLanguageData::TutorialStep::Describe(JsonFields& f) {
    f("vowels", vowels);
    f("crystalConsonant", crystalConsonant);
}

void MapLanguageData::Describe(JsonFields& f) {
    f("tutorial", tutorial);
    f("gateWords", gateWords);
}

const MapLanguageData& MapLanguageData::Of(Language language) {
    if (!loaded->contains(language)) {
        const auto text =
            Resources::LoadText(LocalizationManager::TextAssetPath(language, "languageData"));
        // A missing asset is stored as an empty entry, so the load isn't tried again. Adding to a
        // std::map leaves references handed out earlier valid.
        loaded->emplace(language, text ? ReadJson<MapLanguageData>(*text) : MapLanguageData());
    }
    return loaded->at(language);
}
