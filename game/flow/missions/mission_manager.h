#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/foundation/mission.h"
#include "game/save/profile_fwd.h"
#include "game/save/records/book_word.h"
#include "game/save/records/missions_on_map.h"
#include "platform/scene/behaviour.h"

/// Knows which mission is being played, starts it when its level has loaded, collects the keywords
/// that are found in it, and puts a new mission in its slot afterwards. It also measures how much
/// room for words the map has. The current mission outlasts the scene in which it was chosen.
class MissionManager final : public Behaviour {
public:
    /// Each with the key of the Verozero that found it, in the order of finding.
    using FoundWords = std::vector<std::pair<BookWord, std::string>>;

    /// The last one that was created.
    static inline Ref<MissionManager> instance;

    /// How many words the map has room for, by the number of open chapters.
    std::array<int, 3> worldKeywordMaxCap{5, 7, 10};

    /// That of the mission that was last made current.
    static int currentMissionNodeIndex();
    /// Makes it CurrentMission. Null forgets that and gives false. A mission is refused, with
    /// false, just after another was set, so that two quick taps start one level.
    static bool SetCurrentMission(std::shared_ptr<Mission> mission);
    /// Makes it the current mission and announces it at once.
    static void StartDebugMission(std::shared_ptr<Mission> mission);

    const FoundWords& GetGUIDSFoundOnLastMission() const { return bookWordsFoundOnLastMission_; }
    /// Writes their finders into the profile, which is for the caller to save.
    void SaveKeywordsFound() const;
    /// Whether the child has yet to find a first word. The map is barer then.
    bool IsBeforeFirstFind() const;

    static int GetNumberOfWordsOnMap();
    /// Of the missions that are showing and not complete.
    static int GetNumberOfWordsInMissions();
    static int GetUsedSpace() { return GetNumberOfWordsOnMap() + GetNumberOfWordsInMissions(); }
    int GetMapWordCap() const;
    /// May be negative.
    int GetLeftoverKeywordCapacity() const { return GetMapWordCap() - GetUsedSpace(); }
    bool KeywordCapacityReached() const { return GetLeftoverKeywordCapacity() <= 0; }
    /// Whether a mission that is not showing yet must wait: for room, for its chapter to be opened,
    /// or for the book to be finished.
    bool MustStayHidden(const MissionIdentifierObject& record) const;
    /// For a while after a chapter is opened, only its world has missions.
    static bool OnlyCreateMissionsOnNewestWorld();

    /// The record to store for a mission, without a node. An empty one if it has no level.
    static MissionIdentifierObject GetMissionIdentifier(const Mission& mission);
    /// The mission that a stored record holds. Its level is null if the scene's LevelManager does
    /// not know it.
    static std::shared_ptr<Mission> GetMission(const MissionIdentifierObject& record);
    /// Puts a new mission, now and then a bonus one, in the old one's slot and on the map, and
    /// saves. Null if the old one has no slot.
    std::shared_ptr<Mission> ReplaceMission(Profile& profile, const Mission& oldMission) const;
    /// Counts it and saves. After a tutorial mission it brings the next, or the first real ones.
    static void CompleteMission(const Mission& mission);
    /// Takes the first slot of the chapter's world. It is for the caller to save the profile, and
    /// to show the mission with MapManager::AddMissionToMap.
    static std::shared_ptr<Mission> AddBossMissionToSave(Profile& profile, int chapter);

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnSceneLoaded(int buildIndex);
    void OnKeywordFound(const BookWord& word, const std::string& finderTag);
    static Routine StartMission(std::shared_ptr<Mission> mission);

    FoundWords bookWordsFoundOnLastMission_;
};
