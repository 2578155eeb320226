#include "game/level/builder/tutorial_level.h"

#include <algorithm>

#include "game/flow/missions/mission_creator.h"
#include "game/save/records/level.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"

MissionIdentifierObject TutorialLevelData::GetNewTutorialIdentifier(Profile& profile) const {
    auto keywords = MissionCreator::GetNextKeywords(profile, World::world1);
    MissionIdentifierObject record{
        .missionWorld = static_cast<int>(World::world1),
        .buildOrderIndex = level->buildOrderIndex,
        .isTutorial = true,
        .crystalConsonant = crystalConsonant,
        .vowels = vowels,
        .keywordsGUIDS = std::move(keywords.guids),
    };
    // A child who has earned stars elsewhere meets this step with a later word, which none of the
    // step's Verozeros may be able to eat. Then the word brings somebody who can.
    const auto isOurs = [&](const std::string& vowel) {
        return std::ranges::count(vowels, vowel) > 0;
    };
    if (!keywords.uniqueVowels.empty() && std::ranges::none_of(keywords.uniqueVowels, isOurs))
        record.vowels.push_back(keywords.uniqueVowels.front());
    return record;
}

const TutorialLevelData* TutorialLevel::GetTutorialLevelDataForLanguage(Language language) const {
    const auto found = data.find(language);
    if (found != data.end()) return &found->second;
    Log::Error("TutorialLevelData not found for: " + EnumName(language));
    return nullptr;
}
