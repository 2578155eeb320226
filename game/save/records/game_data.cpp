/*
 * Maps the counters of play and of hints to and from JSON. Of these, starsEarned is what
 * BookData::IsComplete compares with the number of words in the book.
 */
#include "game/save/records/game_data.h"

#include "game/foundation/config/globals.h"
#include "platform/storage/json.h"

void GameData::Describe(JsonFields& f) {
    f("hasEscapedCage", hasEscapedCage);
    f("starsEarned", starsEarned);
    f("projectedStarsEarned", projectedStarsEarned);
    f("goldCoins", goldCoins);
    f("lifetimeRevenue", lifetimeRevenue);
    // Taken from the game's constants at the time of writing and not read back, so a stored value
    // has no effect on play.
    f.WrittenOnly("goldPrMoneybag", [] { return Globals::gameConstants().goldPrGoldsack; });
}

void HelperData::Describe(JsonFields& f) {
    f("crystalsTouched", crystalsTouched);
    f("bookPageFlipButtonsTouched", bookPageFlipButtonsTouched);
    f("bookBackButtonTimesUsed", bookBackButtonTimesUsed);
    f("achievementTableBackButtonTimesUsed", achievementTableBackButtonTimesUsed);
    f("houseBackButtonTimesUsed", houseBackButtonTimesUsed);
    f("simpleControls", simpleControls);
}
