#pragma once

#include <memory>
#include <vector>

#include "game/save/records/map_word.h"
#include "game/save/records/missions_on_map.h"
#include "platform/core/tally.h"
#include "platform/storage/json_fwd.h"

/// What lies on a child's map.
struct MapData {
    MissionsOnMap missionsOnMap;
    /// Words that were found and wait to be solved.
    std::vector<std::shared_ptr<MapWord>> wordsOnMap;
    StoredArray<Tally, 3> missionsCompletedInEachWorld;
    bool trophyGivenToTroll = false;
    Tally levelsGeneratedSinceBonusLevel = 0;

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);
};
