/*
 * Names the stored fields of the map's missions for the JSON layer, and derives from them whether
 * the tutorial is done and which keywords the map holds. The strings are the keys in saved
 * profiles, so renaming one would lose that value in profiles already stored.
 */
#include "game/flow/missions/missions_on_map.h"

#include "game/foundation/config/globals.h"
#include "platform/storage/json.h"

void MissionIdentifierObject::Describe(JsonFields& f) {
    f("missionWorld", missionWorld);
    f("buildOrderIndex", buildOrderIndex);
    f("nodeIndex", nodeIndex);
    f("isTutorial", isTutorial);
    f("crystalConsonant", crystalConsonant);
    f("complete", complete);
    f("hiddenOnMap", hiddenOnMap);
    f("isBonusMission", isBonusMission);
    f("chapterIndex", chapterIndex);
    f("vowels", vowels);
    f("keywordsGUIDS", keywordsGUIDS);
    f("postBookMission", postBookMission);
}

bool MissionsOnMap::hasCompletedTutorial() const {
    // With a count of 3, for instance, an index of 2 gives false and 3 gives true.
    return tutorialProgressIndex >= Globals::gameConstants().tutorialLevelCount;
}

std::vector<std::string> MissionsOnMap::GetAllKeywordsOnMap() const {
    std::vector<std::string> guids;
    for (const Records* records : {&world_1, &world_2, &world_3, &tutorial}) {
        // Complete and hidden records count too, and duplicates are kept. An empty slot adds
        // nothing, since its list is empty.
        for (const MissionIdentifierObject& mission : *records)
            guids.insert(guids.end(), mission.keywordsGUIDS.begin(), mission.keywordsGUIDS.end());
    }
    return guids;
}

void MissionsOnMap::Describe(JsonFields& f) {
    f("tutorialProgressIndex", tutorialProgressIndex);
    f("tutorial", tutorial);
    f("world_1", world_1);
    f("world_2", world_2);
    f("world_3", world_3);
    // It follows from the index, so it is not read back, where it could contradict it.
    f.WrittenOnly("hasCompletedTutorial", [&] { return hasCompletedTutorial(); });
}
