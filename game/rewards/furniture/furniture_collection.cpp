/*
 * Reads the furniture records, answers searches among them and turns a record into a piece in the
 * scene. Read checks each record before it enters the collection, so the searches can rely on ids
 * that are present and unique. Searches go through the items in order and return pointers into
 * that vector, not copies. Such pointers, and the references that pieces hold, stay good only as
 * long as the vector isn't changed.
 */
#include "game/rewards/furniture/furniture_collection.h"

#include "game/content/localization/localization_manager.h"
#include "game/foundation/config/globals.h"
#include "game/rewards/furniture/furniture.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/render/sprite.h"
#include "platform/storage/json.h"

namespace {

// Compares one chosen member of each record with the value and keeps file order, so FirstOf gives
// the earliest match.
template <class T>
FurnitureCollection::List Those(const std::vector<FurnitureInfo>& items, T FurnitureInfo::* member,
                                const auto& value) {
    FurnitureCollection::List found;
    for (const FurnitureInfo& item : items) {
        if (item.*member == value) found.push_back(&item);
    }
    return found;
}

const FurnitureInfo* FirstOf(const FurnitureCollection::List& list) {
    return list.empty() ? nullptr : list.front();
}

/// All pictures go by one name.
std::string Translate(const FurnitureInfo& info, const char* suffix) {
    // A lamp with the id "Lamp" looks up "Lamp.Noun", while each friendship picture looks up
    // "Frame.Noun".
    return LocalizationManager::GetFurnitureTranslation(
        (info.portrait.empty() ? info.uniqueID : "Frame") + suffix);
}

}  // namespace

int FurnitureInfo::price() const {
    // A factor of 0 costs one sack, and a factor of 2 costs three.
    return Globals::gameConstants().goldPrGoldsack * (1 + coolnessFactor);
}

Sprite FurnitureInfo::sprite() const {
    return (portrait.empty() ? "furniture/items/" : "furniture/pictures/") + uniqueID;
}

std::string FurnitureInfo::GetName() const {
    return Translate(*this, ".Noun");
}

std::string FurnitureInfo::GetVerb() const {
    return Translate(*this, ".Verb");
}

// Call this on a record of the collection and not on a temporary copy, because the new piece
// refers to the record for as long as it lives.
Ref<Furniture> FurnitureInfo::Instantiate(Vec3 position, const Ref<SceneObject>& parent) const {
    const Template piece(uniqueID,
                         [this](Ref<SceneObject> root) { Furniture::Build(root, *this); });
    const auto object = piece.Instantiate(position, 0, parent);
    object->name = uniqueID;
    return object->Get<Furniture>();
}

// Reading rejects unknown keys, so a new key in the data needs a line here as well.
void FurnitureInfo::Describe(JsonFields& f) {
    f("id", uniqueID);
    f.ByName("house", house);
    f.ByName("season", season);
    f("portrait", portrait);
    f("coolnessFactor", coolnessFactor);
    f.ByName("impact", impact);
    f("hangsOnWall", hangsOnWall);
}

const FurnitureCollection& FurnitureCollection::instance() {
    return *Resources::Load<FurnitureCollection>(resourcePath);
}

std::shared_ptr<FurnitureCollection> FurnitureCollection::Read() {
    const auto collection = std::make_shared<FurnitureCollection>();
    // A missing file has no value and throws here, so the game doesn't go on with an empty
    // collection.
    for (const auto& item : ReadJson<std::vector<FurnitureInfo>>(
             Resources::LoadText(resourcePath).value(), {.rejectUnknown = true})) {
        if (item.uniqueID.empty()) {
            Log::Error("Furniture {} has no uniqueID!", collection->items.size());
        } else if (collection->Find(item.uniqueID)) {
            Log::Error(item.uniqueID + " already exsists in dictionary!");
        } else {
            collection->items.push_back(item);
        }
    }
    return collection;
}

const FurnitureInfo* FurnitureCollection::Find(std::string_view uniqueID) const {
    return FirstOf(Those(items, &FurnitureInfo::uniqueID, uniqueID));
}

const FurnitureInfo* FurnitureCollection::FindPictureOf(std::string_view verozeroKey) const {
    // Pieces that are no pictures have an empty portrait, so pass a real key: an empty one would
    // match the first of them.
    return FirstOf(Those(items, &FurnitureInfo::portrait, verozeroKey));
}

FurnitureCollection::List FurnitureCollection::GetShoppingList(ActorIndex owner,
                                                               Language language) const {
    List list;
    // Kept in a local variable so that the entries pointer below can't outlive the house
    // information it came from.
    const HouseInfo house = Globals::houses().GetHouseInfo(owner);
    const auto* entries = house.GetLocalizaedShoppingList(language);
    // A house without a list in this language gives an empty result and no error.
    for (const ShoppingListItem& entry : entries ? *entries : LocalizedShoppingList{}) {
        // An unknown id is logged and left out, so the result can be shorter than the list in the
        // data.
        if (const FurnitureInfo* item = Find(entry.uniqueId)) {
            list.push_back(item);
        } else {
            Log::Error("The shopping list of {} names no furniture '{}'", EnumName(owner),
                       entry.uniqueId);
        }
    }
    return list;
}

FurnitureCollection::List FurnitureCollection::GetSeasonalItems(Season season) const {
    return Those(items, &FurnitureInfo::season, season);
}
