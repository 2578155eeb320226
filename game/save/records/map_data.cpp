/*
 * Maps the state of a child's map to and from JSON, leaving null words out and accepting saves
 * without a bonus level count.
 */
#include "game/save/records/map_data.h"

#include "platform/storage/json.h"

void MapData::Describe(JsonFields& f) {
    f("missionsOnMap", missionsOnMap);
    f.WithoutNulls("wordsOnMap", wordsOnMap);
    f("missionsCompletedInEachWorld", missionsCompletedInEachWorld);
    f("trophyGivenToTroll", trophyGivenToTroll);
    // Older versions had no bonus levels.
    f.OrAbsent("levelsGeneratedSinceBonusLevel", levelsGeneratedSinceBonusLevel);
}
