#include "game/flow/flow_resources.h"

#include "game/foundation/event_helper.h"
#include "game/level/progress/score_manager.h"
#include "platform/core/object.h"

void AddFlowResources() {
    // Gold from a level that was left is kept for the next win, but only for the same child.
    Tamrion::Helpers::EventHelper::onProfileLoaded.Subscribe(AppLifetime(),
                                                             [] { *ScoreManager::tempGold = 0; });
}
