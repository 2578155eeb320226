/*
 * Puts presents into the house in two independent ways. The spawner fills its child spots at the
 * start, then in its updates drops presents that are gone and refills a clear spot, until the
 * house has no next present and it disables itself. The dispenser runs once from its start and
 * places at most one seasonal present, which the spawner does not track.
 */
#include "game/rewards/presents/present_spawner.h"

#include <algorithm>

#include "game/content/audio/audio_clip_manager.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/development_log.h"
#include "game/foundation/time/seasons.h"
#include "game/foundation/verozero_helper.h"
#include "game/level/verozero/verozero.h"
#include "game/rewards/furniture/furniture.h"
#include "game/rewards/furniture/furniture_collection.h"
#include "game/rewards/houses/house.h"
#include "game/rewards/presents/present.h"
#include "game/save/profile.h"
#include "game/save/records/house_data.h"
#include "game/save/save_manager.h"
#include "platform/ui/widgets/theme.h"

namespace {

constexpr int purchasesBeforeSeasonalPresents = 3;
constexpr float seasonalDelay = 5;

}  // namespace

std::vector<const FurnitureInfo*> PresentSpawner::GetListOfFurnitureInPresents() const {
    std::vector<const FurnitureInfo*> wrapped;
    for (const auto& present : presentsInScene_) {
        // A bought present destroys itself, and its empty reference stays until the next update.
        if (present) wrapped.push_back(&present->item);
    }
    return wrapped;
}

void PresentSpawner::OnStart() {
    for (const auto& spot : sceneObject()->children()) SpawnPresent(spot);
}

void PresentSpawner::OnUpdate() {
    std::erase_if(presentsInScene_, [](const Ref<Present>& present) { return !present; });
    if (std::ssize(presentsInScene_) >= sceneObject()->childCount()) return;
    for (const auto& spot : sceneObject()->children()) {
        if (!IsClear(spot)) continue;
        if (SpawnPresent(spot)) AudioClipManager::Play(Sounds::Houses_Gifts_Spawn);
        // One refill a frame is the limit, even when several spots are clear.
        return;
    }
}

bool PresentSpawner::SpawnPresent(const Ref<SceneObject>& spot) {
    const FurnitureInfo* next = House::instance->GetNextPresent();
    if (!next) {
        LogInDevelopment("No more presents can be gotten in this house!");
        SetEnabled(false);
        return false;
    }
    const Color ribbon =
        VerozeroHelper::GetColorByVerozeroKey(House::instance->houseOwner->verozeroKey);
    // Added beside this object and not under it, because its children are counted as spots.
    presentsInScene_.push_back(
        Present::AddTo(sceneObject()->parent(), spot->position2D(), *next, ribbon));
    return true;
}

bool PresentSpawner::IsClear(const Ref<SceneObject>& spot) const {
    const auto isNear = [&](const auto& thing) {
        // Measured from where things are now, so a present carried far enough off no longer blocks
        // its spot, while unwrapped furniture does until it is moved away.
        return glm::distance(thing->sceneObject()->position2D(), spot->position2D()) < respawnRange;
    };
    return std::ranges::none_of(House::instance->furniture, isNear) &&
           std::ranges::none_of(presentsInScene_, isNear);
}

Routine PresentDispenser::Dispense() {
    const Season season = SeasonalManager::WhatSeasonIsIt();
    if (season == Season::Default ||
        SaveManager::currentProfile()->houses.GetNumberOfFurnitureBought() <
            purchasesBeforeSeasonalPresents)
        co_return;
    // The houses take the season's things in turn.
    const auto items = FurnitureCollection::instance().GetSeasonalItems(season);
    const int houseIndex =
        Globals::houses().GetHouseInfo(House::instance->ownerActorIndex).houseIndex;
    // House index 7 with 5 items takes item 2.
    const FurnitureInfo& item = *items.at(houseIndex % items.size());
    // Unbox records a present as opened, so one left wrapped is offered again the next time this
    // runs.
    for (const auto& [id, present] : House::instance->progress().specialPresents) {
        if (id == item.uniqueID && present.opened) co_return;
    }
    LogInDevelopment("seasonalPresentsInScene[i].id: " + item.uniqueID + " already opened: False");
    co_await Seconds(seasonalDelay);
    Present::AddTo(sceneObject(), {}, item, Theme::paper);
    AudioClipManager::Play(Sounds::Houses_Gifts_Spawn);
}
