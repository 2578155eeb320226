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

/// The mission that is being played, from the tap on its button until the map is back; it outlasts
/// the scene in which it was chosen. Only the mission manager chooses one. Anyone may forget it, as
/// the saves do when the child or the account changes.
class CurrentMission final {
public:
    /// Null while there is none.
    static const std::shared_ptr<Mission>& Get();
    static void Forget();

private:
    friend class MissionManager;
    static void Set(std::shared_ptr<Mission> mission);
};
