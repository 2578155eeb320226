#pragma once

#include <array>

#include "game/foundation/actor_index.h"
#include "game/save/records/house_progress.h"
#include "platform/storage/json_fwd.h"

/// A child's progress with each of the Verozeros' houses.
struct HouseData {
    /// One for each house; Zuru stands for the three who share one.
    static constexpr std::array owners{ActorIndex::dora, ActorIndex::zade,  ActorIndex::vuro,
                                       ActorIndex::zivu, ActorIndex::zedor, ActorIndex::zevo,
                                       ActorIndex::zuru};

    HouseProgress dora, zade, vuro, zivu, zedor, zevo, zuruDizoZavo;

    /// Null, with an error in the log, for an actor without a house. It lasts as the profile does.
    HouseProgress* GetHouseProgressByActorIndex(ActorIndex actor);
    int GetNumberOfHousesUnlocked() const;
    int GetNumberOfFurnitureBought() const;

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);

private:
    auto all() const {
        return std::array{&dora, &zade, &vuro, &zivu, &zedor, &zevo, &zuruDizoZavo};
    }
};
