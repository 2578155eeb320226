/*
 * Lists the saved fields of the house records, one Describe for each record; the strings are the
 * keys in the stored JSON, so renaming one cuts it off from the values that existing saves hold
 * under the old key.
 */
#include "game/rewards/houses/house_progress.h"

#include "platform/storage/json.h"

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

void PresentState::Describe(JsonFields& f) {
    f("opened", opened);
}

void HouseProgress::Describe(JsonFields& f) {
    f("houseUnlocked", houseUnlocked);
    f("ownedFurniture", ownedFurniture);
    f("furnitureCount", furnitureCount);
    f("furnitureData", furnitureData);
    f("specialPresents", specialPresents);
    f("boughtFurnitureCount", boughtFurnitureCount);
}
