#pragma once

#include <string>
#include <vector>

#include "game/foundation/actor_index.h"
#include "game/foundation/language.h"
#include "platform/storage/json_fwd.h"

/// One piece of furniture that a house gets, and what it costs beyond the first sack.
struct ShoppingListItem {
    std::string uniqueId;
    int coolnessFactor = 0;

    void Describe(JsonFields& f);
};

/// A house's furniture in the order in which it gets it, for one language.
using LocalizedShoppingList = std::vector<ShoppingListItem>;

/// One Verozero's house, the stars that unlock it in each language, and the order in which its
/// furniture comes in each. With -1 it never shows.
struct HouseInfo {
    static constexpr int neverShown = -1;

    ActorIndex owner = ActorIndex::none;
    int houseIndex = 0;
    int norwegianStarRequirement = 0;
    int swedishStarRequirement = 0;
    int ukEnglishStarRequirement = 0;  ///< For US English too.
    int latamSpanishStarRequirement = 0;
    int canFrenchStarRequirement = 0;
    int germanStarRequirement = 0;
    int italianStarRequirement = 0;
    int br_portugueseStarRequirement = 0;
    int frenchStarRequirement = 0;
    LocalizedShoppingList norwegianShoppingList;
    LocalizedShoppingList swedishShoppingList;
    LocalizedShoppingList uk_englishShoppingList;
    LocalizedShoppingList us_englishShoppingList;
    LocalizedShoppingList latam_spanishShoppingList;
    LocalizedShoppingList can_frenchShoppingList;
    LocalizedShoppingList germanShoppingList;
    LocalizedShoppingList italianShoppingList;
    LocalizedShoppingList br_portugueseShoppingList;
    LocalizedShoppingList frenchShoppingList;

    int GetStarRequirement(Language language) const;
    /// Null, with an error, for a language that has none.
    const LocalizedShoppingList* GetLocalizaedShoppingList(Language language) const;

    void Describe(JsonFields& f);
};

/// The houses' block of the Globals.
struct HouseGlobals {
    enum class ForceState { Normal = 0, Hidden = 1, Locked = 2, Opened = 3, Wrapped = 4 };

    ForceState houseStateOverride = ForceState::Normal;
    std::vector<HouseInfo> houseInfo;

    /// A record of zeros if there is no such house.
    HouseInfo GetHouseInfo(ActorIndex owner) const;

    void Describe(JsonFields& f);
};
