/*
 * Looks up what one Verozero's house needs and holds in a given language, and ties the houses'
 * records to their JSON keys. A caller gets a house from HouseGlobals by its owner, then asks that
 * record for its star requirement or shopping list, each chosen by a switch over Language. Nothing
 * here changes a record except Describe.
 */
#include "game/foundation/config/house_globals.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/storage/json.h"

// A language without a case logs an error and gives 0, which is not neverShown (-1): the house
// then asks for no stars instead of staying out of sight.
int HouseInfo::GetStarRequirement(Language language) const {
    switch (language) {
        case Language::Norwegian: return norwegianStarRequirement;
        case Language::Swedish: return swedishStarRequirement;
        // The two Englishes share one star requirement, but each has its own shopping list below.
        case Language::UK_English:
        case Language::US_English: return ukEnglishStarRequirement;
        case Language::LatAm_Spanish: return latamSpanishStarRequirement;
        case Language::Canadian_French: return canFrenchStarRequirement;
        case Language::German: return germanStarRequirement;
        case Language::Italian: return italianStarRequirement;
        case Language::Brazilian_Portuguese: return br_portugueseStarRequirement;
        case Language::French: return frenchStarRequirement;
    }
    Log::Error("{} not Implemented!", EnumName(language));
    return 0;
}

// The pointer leads into this very record. GetHouseInfo returns a copy, so keep that copy in a
// variable for as long as the list is in use.
const LocalizedShoppingList* HouseInfo::GetLocalizaedShoppingList(Language language) const {
    switch (language) {
        case Language::Norwegian: return &norwegianShoppingList;
        case Language::Swedish: return &swedishShoppingList;
        case Language::UK_English: return &uk_englishShoppingList;
        case Language::US_English: return &us_englishShoppingList;
        case Language::LatAm_Spanish: return &latam_spanishShoppingList;
        case Language::Canadian_French: return &can_frenchShoppingList;
        case Language::German: return &germanShoppingList;
        case Language::Italian: return &italianShoppingList;
        case Language::Brazilian_Portuguese: return &br_portugueseShoppingList;
        case Language::French: return &frenchShoppingList;
    }
    Log::Error("{} not Implemented!", EnumName(language));
    return nullptr;
}

void ShoppingListItem::Describe(JsonFields& f) {
    f("uniqueId", uniqueId);
    f("coolnessFactor", coolnessFactor);
}

// The quoted names are the keys in the data, so renaming one cuts its field off from data already
// written.
void HouseInfo::Describe(JsonFields& f) {
    f.ByName("owner", owner);
    f("houseIndex", houseIndex);
    f("norwegianStarRequirement", norwegianStarRequirement);
    f("swedishStarRequirement", swedishStarRequirement);
    f("ukEnglishStarRequirement", ukEnglishStarRequirement);
    f("latamSpanishStarRequirement", latamSpanishStarRequirement);
    f("canFrenchStarRequirement", canFrenchStarRequirement);
    f("germanStarRequirement", germanStarRequirement);
    f("italianStarRequirement", italianStarRequirement);
    f("br_portugueseStarRequirement", br_portugueseStarRequirement);
    f("frenchStarRequirement", frenchStarRequirement);
    f("norwegianShoppingList", norwegianShoppingList);
    f("swedishShoppingList", swedishShoppingList);
    f("uk_englishShoppingList", uk_englishShoppingList);
    f("us_englishShoppingList", us_englishShoppingList);
    f("latam_spanishShoppingList", latam_spanishShoppingList);
    f("can_frenchShoppingList", can_frenchShoppingList);
    f("germanShoppingList", germanShoppingList);
    f("italianShoppingList", italianShoppingList);
    f("br_portugueseShoppingList", br_portugueseShoppingList);
    f("frenchShoppingList", frenchShoppingList);
}

// The first record with this owner wins if there are several. The result is a copy with all its
// lists, so changing it leaves houseInfo as it was. After a miss, owner is ActorIndex::none and
// the lists are empty, which tells it from a real house that needs 0 stars.
HouseInfo HouseGlobals::GetHouseInfo(ActorIndex owner) const {
    const auto found = std::ranges::find(houseInfo, owner, &HouseInfo::owner);
    return found == houseInfo.end() ? HouseInfo() : *found;
}

void HouseGlobals::Describe(JsonFields& f) {
    f.ByName("houseStateOverride", houseStateOverride);
    f("houseInfo", houseInfo);
}
