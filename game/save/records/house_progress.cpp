/*
 * Maps a house and its contents to and from JSON, in the present form and in two older ones. The
 * older forms keep a piece's place in the list as an index, where OwnedFurniture names its
 * template.
 */
#include "game/save/records/house_progress.h"

#include "platform/storage/json.h"

void FurniturePosition::Describe(JsonFields& f) {
    f("x", x);
    f("y", y);
    f("z", z);
    // Older versions wrote what follows from the three, and read it as nothing.
    for (const char* derived : {"normalized", "magnitude", "sqrMagnitude"}) f.Ignored(derived);
}

void OwnedFurniture::Describe(JsonFields& f) {
    f("prefabUniqueId", prefabUniqueId);
    f("position", position);
    f("orientation", orientation);
}

void FurnitureState::Describe(JsonFields& f) {
    f("xPos", xPos);
    f("yPos", yPos);
    f("zPos", zPos);
    f("index", index);
    f("orientation", orientation);
}

void HouseItemInfo::Describe(JsonFields& f) {
    // The coordinates are three members with dotted names here, while OwnedFurniture passes its
    // position on as one.
    f("position.x", position.x);
    f("position.y", position.y);
    f("position.z", position.z);
    f("orientation", orientation);
    f("index", index);
}

int HouseProgress::GetBoughtFromListCount() const {
    int count = boughtFurnitureCount;
    // An opened present counts as 1: with 5 bought and two of three presents opened, 3 remain.
    for (const auto& [id, present] : specialPresents) count -= present.opened;
    // With 1 bought and two presents opened the sum is -1, which becomes 0.
    return std::max(count, 0);
}

void PresentState::Describe(JsonFields& f) {
    f("opened", opened);
}

void HouseProgress::Describe(JsonFields& f) {
    f("houseUnlocked", houseUnlocked);
    f("ownedFurniture", ownedFurniture);
    // Still described next to ownedFurniture, so the older list is read and written as well.
    f("furnitureCount", furnitureCount);
    f("furnitureData", furnitureData);
    // Older versions had no presents.
    f.OrAbsent("specialPresents", specialPresents);
    f("boughtFurnitureCount", boughtFurnitureCount);
}
