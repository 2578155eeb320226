#pragma once

#include <string>
#include <vector>

#include "platform/storage/json_fwd.h"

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
    /// The keyword GUIDs of every record, the worlds' first and then the tutorial's.
    std::vector<std::string> GetAllKeywordsOnMap() const;

    void Describe(JsonFields& f);
};
