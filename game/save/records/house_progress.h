#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ordered_map.h"
#include "platform/core/tally.h"
#include "platform/storage/json_fwd.h"

/// A place in a house as the save holds it: a vector, which keeps what a later version added to it.
struct FurniturePosition : Vec3 {
    using Vec3::Vec3;
    FurniturePosition() : Vec3(0) {}
    FurniturePosition(Vec3 place) : Vec3(place) {}  // NOLINT(google-explicit-constructor)

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);
};

/// A piece of furniture where the child left it.
struct OwnedFurniture {
    /// Of its template.
    std::string prefabUniqueId;
    FurniturePosition position;
    /// 1, or -1 when it is mirrored.
    int orientation = 0;

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);
};

/// A piece of furniture as older versions stored it, by its place in the house's list.
struct FurnitureState {
    float xPos = 0;
    float yPos = 0;
    float zPos = 0;
    int index = 0;
    int orientation = 0;

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);
};

/// The same in the oldest form, whose positions are whole numbers or fractions.
struct HouseItemInfo {
    Vec3 position{};
    int index = 0;
    int orientation = 0;

    FurnitureState ConvertToFurnitureState() const {
        return {.xPos = position.x,
                .yPos = position.y,
                .zPos = position.z,
                .index = index,
                .orientation = orientation};
    }

    void Describe(JsonFields& f);
};

struct PresentState {
    bool opened = false;

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);
};

/// What a child has done with one house.
struct HouseProgress {
    bool houseUnlocked = false;
    std::vector<OwnedFurniture> ownedFurniture;
    /// These two are from older versions.
    Tally furnitureCount = 0;
    std::vector<FurnitureState> furnitureData;
    /// Seasonal presents, by their unique ids.
    OrderedMap<std::string, PresentState> specialPresents;
    /// Every present that has been opened, seasonal ones too.
    Tally boughtFurnitureCount = 0;

    /// Without the seasonal ones, which take no place on the shopping list.
    int GetBoughtFromListCount() const;

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);
};
