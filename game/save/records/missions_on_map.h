#pragma once

#include <string>
#include <vector>

#include "game/foundation/world.h"
#include "platform/storage/json_fwd.h"

struct Mission;

/// The stored form of one mission. A new one is an empty slot.
struct MissionIdentifierObject {
    int missionWorld = -1;
    int buildOrderIndex = -1;
    int nodeIndex = -1;
    bool isTutorial = false;
    std::string crystalConsonant;
    bool complete = false;
    bool hiddenOnMap = false;
    bool isBonusMission = false;
    int chapterIndex = 0;
    std::vector<std::string> vowels;
    std::vector<std::string> keywordsGUIDS;
    bool postBookMission = false;

    /// An empty slot has no node.
    bool isPlaced() const { return nodeIndex != -1; }

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);
};

/// The missions on a child's map, as they are stored in the profile.
struct MissionsOnMap {
    using Records = std::vector<MissionIdentifierObject>;

    int tutorialProgressIndex = 0;
    Records tutorial;
    Records world_1 = Records(3);
    Records world_2 = Records(2);
    Records world_3 = Records(1);

    bool hasCompletedTutorial() const;
    /// A world's slots, whose number never changes. Throws ArgumentError for space.
    Records& GetMissionsFromWorld(World world);
    /// The keyword GUIDs of every record, the worlds' first and then the tutorial's.
    std::vector<std::string> GetAllKeywordsOnMap() const;
    /// The mission's slot in its world; -1, with an error in the log, if it has none.
    int GetMissionIndex(const Mission& mission);
    void CompleteMission(const Mission& missionToComplete);
    /// Empties the worlds' slots. The tutorial stays.
    void ClearAllMissionIdentifierObjects();

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);
};
