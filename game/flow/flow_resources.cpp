#include "game/flow/flow_resources.h"

#include "game/flow/levels/level_manager.h"
#include "game/flow/missions/mission_creator.h"
#include "game/foundation/event_helper.h"
#include "game/level/builder/tutorial_level.h"
#include "game/level/progress/score_manager.h"
#include "game/save/migration/lagacy_migration.h"
#include "game/save/profile.h"
#include "platform/core/error.h"
#include "platform/core/object.h"

using Tamrion::Helpers::EventHelper;

void AddFlowResources() {
    // Gold from a level that was left is kept for the next win, but only for the same child.
    EventHelper::onProfileLoaded.Subscribe(AppLifetime(), [] { *ScoreManager::tempGold = 0; });
    EventHelper::onMissionsForgotten.Subscribe(AppLifetime(), &MissionCreator::ResetLevelPools);
    // The scene's level manager knows the tutorial's steps.
    LagacyMigration::PlugTutorialSteps([](Profile& profile, int step) {
        const auto data =
            LevelManager::instance->tutorialLevels.at(step)->GetTutorialLevelDataForLanguage(
                profile.language);
        if (!data) throw Error("The tutorial has no levels in the profile's language");
        return MissionCreator::GetNewTutorialIdentifier(profile, *data);
    });
}
