/*
 * Swaps a small plant for a big one as it is created, if the profile meets the criteria.
 */
#include "game/obstacles/plant/plant_replacer.h"

#include "game/obstacles/plant/plant.h"
#include "game/obstacles/plant/plant_preference.h"
#include "game/obstacles/props/stretchy_line.h"
#include "game/save/profile.h"
#include "game/save/records/book_data.h"
#include "game/save/save_manager.h"

namespace Tamrion::Plant {

bool PlantReplacer::IsDue() const {
    if (spawnCriteria == Criteria::None) return true;
    // Without a profile there is no progress to compare, so the small plant stays.
    if (!SaveManager::ProfileLoaded()) return false;
    const auto profile = SaveManager::currentProfile();
    return count <= (spawnCriteria == Criteria::StarCount
                         ? profile->game.starsEarned
                         : profile->book.GetNumberOfChaptersOpened());
}

void PlantReplacer::OnCreate() {
    if (!IsDue()) return;
    const auto small = sceneObject();
    const auto big = bigPlant.Instantiate(small->position(), small->angle(), small->parent());
    // The big stem starts where the small one did, so the plant stays rooted in the same spot.
    big->FindChild("Stem")->Get<StretchyLine>()->MoveStartTo(
        small->FindChild("Stem")->position2D());
    // Settings made on the small plant are handed over before it is destroyed.
    big->Get<Plant>()->alwaysShow = Get<Plant>()->alwaysShow;
    big->Get<PlantPreference>()->vowelOverride = Get<PlantPreference>()->vowelOverride;
    small->Destroy();
}

}  // namespace Tamrion::Plant
