#pragma once

#include <string>
#include <vector>

#include "game/foundation/world.h"

/// A level together with the words to find in it. It is never stored; see MissionIdentifierObject.
struct Mission {
    /// Where on the map it lies. A bonus mission keeps the world of the one that it replaced.
    World world = World::world1;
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
