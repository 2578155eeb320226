/*
 * Looks up a mission's data by language; the pointer it gives leads into `data` itself, so it
 * lasts only as long as that entry.
 */
#include "game/level/builder/tutorial_level.h"

#include "platform/core/enum_names.h"
#include "platform/core/log.h"

const TutorialLevelData* TutorialLevel::GetTutorialLevelDataForLanguage(Language language) const {
    const auto found = data.find(language);
    if (found != data.end()) return &found->second;
    Log::Error("TutorialLevelData not found for: " + EnumName(language));
    return nullptr;
}
