#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/world.h"

struct Level;

/// A level together with the words to find in it. It is never stored; see MissionIdentifierObject.
struct Mission {
    /// Where on the map it lies. A bonus mission keeps the world of the one that it replaced.
    World world = World::world1;
    /// Null for a developer's mission.
    std::shared_ptr<Level> level;
    /// The index of its node on the map.
    int nodeIndex = 0;
    bool isTutorial = false;
    std::string crystalConsonant;
    /// Those of the keywords, in lower case.
    std::vector<std::string> vowels;
    bool complete = false;
    bool hiddenOnMap = false;
    bool isBonusMission = false;
    std::vector<std::string> keywordsGUID;
    /// Its keywords were chosen after the book had run out of words.
    bool postBookMission = false;

    /// A developer's mission, started without the map, brings its own keywords and seed.
    bool debugMission = false;
    std::vector<std::string> debugKeywords;
    int debugSeed = 0;
};
