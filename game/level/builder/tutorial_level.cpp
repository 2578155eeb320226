#include "game/level/builder/tutorial_level.h"

#include "game/flow/levels/level.h"
#include "game/flow/missions/mission_creator.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"

MissionIdentifierObject TutorialLevelData::GetNewTutorialIdentifier(Profile& profile) const {
    return {
        .missionWorld = static_cast<int>(World::world1),
        .buildOrderIndex = level->buildOrderIndex,
        .isTutorial = true,
        .crystalConsonant = crystalConsonant,
        .vowels = vowels,
        .keywordsGUIDS = MissionCreator::GetNextKeywords(profile, World::world1).guids,
    };
}

const TutorialLevelData* TutorialLevel::GetTutorialLevelDataForLanguage(Language language) const {
    const auto found = data.find(language);
    if (found != data.end()) return &found->second;
    Log::Error("TutorialLevelData not found for: " + EnumName(language));
    return nullptr;
}
