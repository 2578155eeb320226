/*
 * Finds the house that belongs to an actor and adds up figures over all seven. A further house
 * would have to be entered in the switch, in Describe and in the header's owners and all().
 */
#include "game/save/records/house_data.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/storage/json.h"

HouseProgress* HouseData::GetHouseProgressByActorIndex(ActorIndex actor) {
    switch (actor) {
        case ActorIndex::dora: return &dora;
        case ActorIndex::zade: return &zade;
        case ActorIndex::vuro: return &vuro;
        case ActorIndex::zivu: return &zivu;
        case ActorIndex::zedor: return &zedor;
        case ActorIndex::zevo: return &zevo;
        case ActorIndex::zuru:
        case ActorIndex::dizo:
        // Progress made through any of these three shows up for the other two. The pointer leads
        // into this object, so changes through it are changes to the record.
        case ActorIndex::zavo: return &zuruDizoZavo;
        default:
            Log::Error("HouseProgress not found for actor: " + EnumName(actor));
            return nullptr;
    }
}

int HouseData::GetNumberOfHousesUnlocked() const {
    // The shared house counts once, not three times.
    return std::ranges::count_if(all(), &HouseProgress::houseUnlocked);
}

int HouseData::GetNumberOfFurnitureBought() const {
    int count = 0;
    // Takes in opened seasonal presents too, unlike HouseProgress::GetBoughtFromListCount.
    for (const HouseProgress* house : all()) count += house->boughtFurnitureCount;
    return count;
}

void HouseData::Describe(JsonFields& f) {
    f("dora", dora);
    f("zade", zade);
    f("vuro", vuro);
    f("zivu", zivu);
    f("zedor", zedor);
    f("zevo", zevo);
    f("zuruDizoZavo", zuruDizoZavo);
}
