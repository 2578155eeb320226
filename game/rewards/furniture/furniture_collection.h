#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/actor_index.h"
#include "game/foundation/language.h"
#include "game/foundation/season.h"
#include "game/level/verozero/sfx.h"
#include "platform/scene/resources.h"
#include "platform/storage/json_fwd.h"

class Furniture;
class Sprite;

/// One kind of furniture, and how a child comes by it.
struct FurnitureInfo {
    /// Saves store it.
    std::string uniqueID;
    /// The house on whose shopping list it stands.
    ActorIndex house = ActorIndex::none;
    /// When it is given away.
    Season season = Season::Default;
    /// The key of the Verozero whose friendship picture it is.
    std::string portrait;
    /// How many sacks it costs beyond the first.
    int coolnessFactor = 0;
    ImpactSound impact = ImpactSound::Wood;
    bool hangsOnWall = false;

    /// In coins.
    int price() const;
    Sprite sprite() const;
    /// These two are in the current child's language.
    std::string GetName() const;
    std::string GetVerb() const;
    /// A new piece, with its middle at the position.
    Ref<Furniture> Instantiate(Vec3 position, const Ref<SceneObject>& parent) const;

    void Describe(JsonFields& f);
};

/// All furniture that can exist, from `assets/data/Furniture.json`. Its records stay where they
/// are until the app ends.
class FurnitureCollection final : public DataAsset {
public:
    using List = std::vector<const FurnitureInfo*>;

    static constexpr const char* resourcePath = "Furniture";

    std::vector<FurnitureInfo> items;

    static const FurnitureCollection& instance();
    /// Of two with one id, the first is kept.
    static std::shared_ptr<FurnitureCollection> Read();

    /// These two give null if there is none.
    const FurnitureInfo* Find(std::string_view uniqueID) const;
    const FurnitureInfo* FindPictureOf(std::string_view verozeroKey) const;
    /// In the order in which the house gets them in the language.
    List GetShoppingList(ActorIndex owner, Language language) const;
    List GetSeasonalItems(Season season) const;
};
