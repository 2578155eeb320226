/*
 * Keeps the stored missions of the tutorial and of three worlds, and finds one by its keywords. A
 * lookup first picks the list, then compares the whole keyword list of each record with the
 * mission's, so there is no separate id to keep in step. Clearing and reading both keep each
 * world's slots in number, since other code addresses a mission by its index there.
 */
#include "game/save/records/missions_on_map.h"

#include <algorithm>

#include "game/foundation/config/globals.h"
#include "game/foundation/mission.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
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

// The index counts from 0, so it passes the last step on completion: with 5 levels, 4 is still the
// last step and 5 is done.
bool MissionsOnMap::hasCompletedTutorial() const {
    return tutorialProgressIndex >= Globals::gameConstants().tutorialLevelCount;
}

std::vector<std::string> MissionsOnMap::GetAllKeywordsOnMap() const {
    std::vector<std::string> guids;
    for (const Records* records : {&world_1, &world_2, &world_3, &tutorial}) {
        for (const MissionIdentifierObject& mission : *records)
            guids.insert(guids.end(), mission.keywordsGUIDS.begin(), mission.keywordsGUIDS.end());
    }
    return guids;
}

MissionsOnMap::Records& MissionsOnMap::GetMissionsFromWorld(World world) {
    // The reference is to the stored list itself, so a change through it changes the map.
    if (world == World::world1) return world_1;
    if (world == World::world2) return world_2;
    if (world == World::world3) return world_3;
    throw ArgumentError("That world is not on the map");
}

int MissionsOnMap::GetMissionIndex(const Mission& mission) {
    const Records& records = GetMissionsFromWorld(mission.world);
    // The lists must be equal in order as well as content: {a, b} does not find {b, a}. The first
    // match wins.
    const auto found =
        std::ranges::find(records, mission.keywordsGUID, &MissionIdentifierObject::keywordsGUIDS);
    if (found != records.end()) return static_cast<int>(found - records.begin());
    Log::Error("MissionIndex not found");
    return -1;
}

void MissionsOnMap::CompleteMission(const Mission& missionToComplete) {
    // The world is asked for only outside the tutorial, so a tutorial mission may name a world
    // that has no list here.
    Records& records =
        missionToComplete.isTutorial ? tutorial : GetMissionsFromWorld(missionToComplete.world);
    const auto found = std::ranges::find(records, missionToComplete.keywordsGUID,
                                         &MissionIdentifierObject::keywordsGUIDS);
    if (found == records.end()) return Log::Error("MissionIdentifier not found");
    found->complete = true;
}

void MissionsOnMap::ClearAllMissionIdentifierObjects() {
    // Filling overwrites the records in place and leaves the lists their length.
    for (Records* records : {&world_1, &world_2, &world_3})
        std::ranges::fill(*records, MissionIdentifierObject());
}

void MissionsOnMap::Describe(JsonFields& f) {
    f("tutorialProgressIndex", tutorialProgressIndex);
    f("tutorial", tutorial);
    f("world_1", world_1);
    f("world_2", world_2);
    f("world_3", world_3);
    // Derived from tutorialProgressIndex, so it has no member to be read back into.
    f.WrittenOnly("hasCompletedTutorial", [&] { return hasCompletedTutorial(); });
    if (!f.isReading()) return;
    // A world has its slots, which the map fills: without them it would hold no mission to play.
    const MissionsOnMap made;
    for (auto [slots, least] : {std::pair{&world_1, &made.world_1},
                                {&world_2, &made.world_2},
                                {&world_3, &made.world_3}}) {
        // Lists only grow: one record read for world_1 becomes 3 with two empty slots added, while
        // 4 stay 4.
        if (slots->size() < least->size()) slots->resize(least->size());
    }
}
