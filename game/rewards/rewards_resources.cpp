/*
 * Registers two assets and a canvas template under their paths, each with the function that reads
 * or builds it; the functions are handed over here, not called.
 */
#include "game/rewards/rewards_resources.h"

#include "game/rewards/achievements/achievement.h"
#include "game/rewards/cards/reward_ui.h"
#include "game/rewards/furniture/furniture_collection.h"

void AddRewardsResources() {
    using Tamrion::Achievements::AchievementSetCollection;
    Resources::AddAsset(AchievementSetCollection::resourcePath, AchievementSetCollection::Read);
    Resources::AddAsset(FurnitureCollection::resourcePath, FurnitureCollection::Read);
    Resources::AddTemplate(RewardCanvasSpawner::templatePath, RewardCanvasSpawner::BuildCanvas);
}
