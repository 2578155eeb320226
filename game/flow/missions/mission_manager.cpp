/*
 * Keeps track of the mission in play and turns missions into saved records and back.
 * SetCurrentMission stores the choice; when the mission's scene has loaded, OnSceneLoaded clears
 * the found words and the start is announced a frame later; OnKeywordFound then gathers what
 * SaveKeywordsFound writes to the profile. After a win, ReplaceMission puts a new mission in the
 * old one's slot, and CompleteMission counts the win and carries the tutorial on. Whether a
 * replacement shows on the map is up to MustStayHidden, which weighs the room for keywords, the
 * opened chapters and the stars.
 */
#include "game/flow/missions/mission_manager.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/flow/levels/level_manager.h"
#include "game/flow/map/map_manager.h"
#include "game/flow/missions/mission_creator.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/development_log.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/scenes/scene_manager.h"
#include "game/level/progress/score_manager.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/records/level.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/static.h"

using Tumo::SceneManagement::SceneManager;

namespace {

constexpr int framesBetweenMissions = 100;

/// Every field of a mission, a line each, for the developer's log.
std::string Describe(const Mission& mission) {
    const auto yesNo = [](bool value) { return value ? "True" : "False"; };
    return fmt::format(
        "MISSION DATA:\nWorld (int): {}\nLevel: {}\nTutorial Mission?: {}\nCrystal Consonant: {}\n"
        "Available Vowels: {}\nCompleted?: {}\nHidden on Map?: {}\nKeyword GUID's: {}\n"
        "Post Book Mission?: {}",
        static_cast<int>(mission.world), mission.level ? mission.level->sceneName : "none",
        yesNo(mission.isTutorial), mission.crystalConsonant, fmt::join(mission.vowels, ", "),
        yesNo(mission.complete), yesNo(mission.hiddenOnMap), fmt::join(mission.keywordsGUID, ", "),
        yesNo(mission.postBookMission));
}

Static<int> currentNodeIndex;
Static<std::optional<std::int64_t>> frameOfLastChoice;

int WordsInBook(const Profile& profile) {
    return BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(BookData::chapterCount,
                                                                   profile.language);
}

/// The chance rises evenly with the missions that have been made since the last one.
bool DrawBonus(const Profile& profile) {
    const auto& settings = Globals::bonusWorldSettings();
    const int least = settings.minimumNumberOfLevelsBetweenBonusLevels;
    // With a least of 3 and a maximum of 8, say, a tally of 2 rules the bonus out, 5 gives a
    // chance of 2 in 5, and 8 makes it certain.
    const int overdue = profile.map.levelsGeneratedSinceBonusLevel - least;
    if (overdue < 0 || profile.game.starsEarned < settings.minimumNumberOfLevelsCompleted)
        return false;
    return Random::Value() * (settings.maxNumberOfLevelsBetweenBonusLevels - least) <= overdue;
}

void LogFault(const std::string& message) {
    Log::Exception(std::make_exception_ptr(Error(message)));
}

/// Also takes the record's chapter from the first of them.
void SetKeywords(MissionIdentifierObject& record, std::vector<std::string> guids, bool postBook,
                 const Profile& profile) {
    record.keywordsGUIDS = std::move(guids);
    if (record.keywordsGUIDS.empty()) return;
    const std::string& first = record.keywordsGUIDS.front();
    // Words that were made up are looked up in the profile, not in the book. If the word is not
    // found, the record keeps the chapter it had.
    const auto word = postBook ? BookWordManager::GetPostBookWordByGUID(profile, first)
                               : BookWordManager::GetBookWordByGUID(first, profile.language);
    if (word) record.chapterIndex = word->chapterIndex;
}

}  // namespace

int MissionManager::currentMissionNodeIndex() {
    return *currentNodeIndex;
}

bool MissionManager::SetCurrentMission(std::shared_ptr<Mission> mission) {
    // Null clears the choice. It leaves the frame of the last choice alone and returns false, as a
    // refusal does.
    if (!mission) {
        CurrentMission::Forget();
        return false;
    }
    // After a choice at frame 500, others are refused up to frame 600 and accepted from 601. The
    // test stands before any change, so a refusal leaves the current mission as it was.
    if (*frameOfLastChoice && Time::frameCount() - **frameOfLastChoice <= framesBetweenMissions)
        return false;
    *currentNodeIndex = mission->nodeIndex;
    // Must come before the move below, which empties mission.
    LogInDevelopment(Describe(*mission));
    CurrentMission::Set(std::move(mission));
    *frameOfLastChoice = Time::frameCount();
    return true;
}

// Raises the start at once, with no scene to wait for and no frame gap, so the found words are
// cleared here as well.
void MissionManager::StartDebugMission(std::shared_ptr<Mission> mission) {
    CurrentMission::Set(mission);
    if (instance) instance->bookWordsFoundOnLastMission_.clear();
    Tamrion::Helpers::EventHelper::onMissionStarted.Raise(mission);
}

void MissionManager::OnEnable() {
    SceneManager::On_SceneLoaded.Subscribe(
        this, [this](const Tumo::SceneManagement::Scene& scene, Scenes::Mode) {
            OnSceneLoaded(scene.buildIndex());
        });
    ScoreManager::On_KeywordFound.Subscribe(this, &MissionManager::OnKeywordFound);
    Tamrion::Helpers::EventHelper::onMapFinishedLoading.Subscribe(this, [] {
        if (MapManager::instance) MapManager::instance->CheckIfThereAreAnyHiddenMissionOnMap();
    });
}

void MissionManager::OnDisable() {
    SceneManager::On_SceneLoaded.Unsubscribe(this);
    ScoreManager::On_KeywordFound.Unsubscribe(this);
    Tamrion::Helpers::EventHelper::onMapFinishedLoading.Unsubscribe(this);
}

void MissionManager::OnSceneLoaded(int buildIndex) {
    const std::shared_ptr<Mission> mission = CurrentMission::Get();
    if (!mission) return;
    const bool isItsLevel = mission->level && mission->level->buildOrderIndex == buildIndex;
    // A debug mission accepts any scene. For the others, a scene that is not their level leaves
    // the found words in place, so they can still be saved after the level.
    if (!isItsLevel && !mission->debugMission) return;
    bookWordsFoundOnLastMission_.clear();
    StartRoutine(StartMission(mission));
}

// Takes the pointer by value, so the routine keeps the mission alive while it waits, even if
// another is chosen meanwhile.
Routine MissionManager::StartMission(std::shared_ptr<Mission> mission) {
    // By then every piece of the level has started, and has registered.
    co_await NextFrame();
    Tamrion::Helpers::EventHelper::onMissionStarted.Raise(mission);
}

void MissionManager::OnKeywordFound(const BookWord& word, const std::string& finderTag) {
    // The first finder stands: a repeat is logged and dropped, which keeps the count that
    // SaveKeywordsFound compares free of doubles.
    if (std::ranges::count(bookWordsFoundOnLastMission_, word, &FoundWords::value_type::first)) {
        return LogFault(
            fmt::format("The same bookword was found twice in the same mission!: \"{}\" {}",
                        word.word, word.guid));
    }
    bookWordsFoundOnLastMission_.emplace_back(word, finderTag);
}

void MissionManager::SaveKeywordsFound() const {
    const FoundWords& found = bookWordsFoundOnLastMission_;
    const auto& mission = CurrentMission::Get();
    const std::size_t expected = mission ? mission->keywordsGUID.size() : 0;
    // A wrong count is logged, and the words that were found are still credited. Without a current
    // mission, none are expected.
    if (found.size() != expected) {
        LogFault(fmt::format(
            "Critical: Player finished level without gathering all keywords! {}/{} found",
            found.size(), expected));
    }
    const auto profile = SaveManager::currentProfile();
    for (const auto& [word, finderTag] : found) {
        const auto progress = word.IsPostBookWord()
                                  ? BookWordManager::GetPostBookProgressByGUID(word.guid, *profile)
                                  : BookWordManager::GetBookProgressByGUID(word.guid, *profile);
        if (progress) progress->SetFinderTag(finderTag);
    }
}

bool MissionManager::IsBeforeFirstFind() const {
    return SaveManager::currentProfile()->map.missionsOnMap.tutorialProgressIndex <= 0 &&
           bookWordsFoundOnLastMission_.empty();
}

int MissionManager::GetNumberOfWordsOnMap() {
    return static_cast<int>(SaveManager::currentProfile()->map.wordsOnMap.size());
}

int MissionManager::GetNumberOfWordsInMissions() {
    const MissionsOnMap& missions = SaveManager::currentProfile()->map.missionsOnMap;
    std::size_t count = 0;
    for (const auto* records :
         {&missions.world_1, &missions.world_2, &missions.world_3, &missions.tutorial}) {
        for (const MissionIdentifierObject& record : *records) {
            // Hidden, finished and unplaced missions do not count: a visible one with 3 keywords
            // and a hidden one with 2 make 3.
            if (!record.hiddenOnMap && !record.complete && record.isPlaced())
                count += record.keywordsGUIDS.size();
        }
    }
    return static_cast<int>(count);
}

int MissionManager::GetMapWordCap() const {
    // Chapters are counted from one and the caps from zero, so one opened chapter reads the first
    // entry. At least one must be open.
    return worldKeywordMaxCap.at(SaveManager::currentProfile()->book.GetNumberOfChaptersOpened() -
                                 1);
}

bool MissionManager::MustStayHidden(const MissionIdentifierObject& record) const {
    const auto profile = SaveManager::currentProfile();
    // std::ssize keeps the comparison signed; an unsigned size would turn a negative remainder
    // into a huge one and let the mission through.
    if (KeywordCapacityReached() || GetLeftoverKeywordCapacity() < std::ssize(record.keywordsGUIDS))
        return true;
    // The chapter index counts from zero: with two chapters open, 0 and 1 may show and 2 waits.
    // Missions with made-up words wait until there are as many stars as words in the book.
    return record.chapterIndex >= profile->book.GetNumberOfChaptersOpened() ||
           (record.postBookMission && profile->game.starsEarned < WordsInBook(*profile));
}

bool MissionManager::OnlyCreateMissionsOnNewestWorld() {
    const auto profile = SaveManager::currentProfile();
    const int opened = profile->book.GetNumberOfChaptersOpened();
    if (opened == 1) return false;
    // Rounded, so 299 stars of 300 already count as 100 percent and lift the restriction. std::max
    // avoids a division by zero for a book without words.
    const int percent =
        Math::RoundToInt(100.0 * profile->game.starsEarned / std::max(1, WordsInBook(*profile)));
    return percent < 100 && profile->map.missionsCompletedInEachWorld.at(opened - 1) <
                                Globals::gameConstants().oldWorldQuarantineTime;
}

// The node is left for the caller to fill in. Call this after the last change of level, since the
// record copies the build index and not the level itself.
MissionIdentifierObject MissionManager::GetMissionIdentifier(const Mission& mission) {
    if (!mission.level) {
        Log::Error("mission level == null");
        return {};
    }
    MissionIdentifierObject record{
        .missionWorld = static_cast<int>(mission.world),
        .buildOrderIndex = mission.level->buildOrderIndex,
        .crystalConsonant = mission.crystalConsonant,
        .complete = mission.complete,
        .hiddenOnMap = mission.hiddenOnMap,
        .isBonusMission = mission.isBonusMission,
        .vowels = mission.vowels,
        .postBookMission = mission.postBookMission,
    };
    SetKeywords(record, mission.keywordsGUID, mission.postBookMission,
                *SaveManager::currentProfile());
    return record;
}

std::shared_ptr<Mission> MissionManager::GetMission(const MissionIdentifierObject& record) {
    return std::make_shared<Mission>(Mission{
        .world = static_cast<World>(record.missionWorld),
        .level = LevelManager::instance->GetLevelByBuildOrderIndex(record.buildOrderIndex,
                                                                   record.isTutorial),
        .nodeIndex = record.nodeIndex,
        .isTutorial = record.isTutorial,
        .crystalConsonant = record.crystalConsonant,
        .vowels = record.vowels,
        .complete = record.complete,
        .hiddenOnMap = record.hiddenOnMap,
        .isBonusMission = record.isBonusMission,
        .keywordsGUID = record.keywordsGUIDS,
        .postBookMission = record.postBookMission,
    });
}

std::shared_ptr<Mission> MissionManager::ReplaceMission(Profile& profile,
                                                        const Mission& oldMission) const {
    // First, so that no word is taken from the book for a mission that cannot be stored.
    const int slot = profile.map.missionsOnMap.GetMissionIndex(oldMission);
    if (slot < 0) return nullptr;
    if (!MapManager::instance) {
        Log::Error("A mission was completed where there is no map to replace it on");
        return nullptr;
    }
    MapManager& map = *MapManager::instance;
    const World world = oldMission.world;
    const auto oldNode = map.GetMapNodeAtIndex(world, oldMission.nodeIndex);
    // Checked before anything is drawn, because CreateMission marks words as placed and takes a
    // level from the pool, which an early return would not give back.
    if (!map.HasFreeNode(world, oldNode)) {
        Log::Error("World {} has no free node for a mission", EnumName(world));
        return nullptr;
    }

    const bool drawsBonus = DrawBonus(profile);
    const auto mission = MissionCreator::CreateMission(profile, world);
    // The creator always finds a word, from the book or else the word list; without one the
    // mission's button could not be shown.
    if (mission->keywordsGUID.empty()) {
        Log::Exception(
            std::make_exception_ptr(InvalidOperationError("newMission has no keywords!")));
        return nullptr;
    }
    // The mission's vowels decide about water here too. If no level comes back, the mission keeps
    // the one from its own world and the tally grows as for an ordinary mission.
    const auto bonusLevel =
        drawsBonus ? MissionCreator::GetNewLevel(World::space, mission->vowels) : nullptr;
    const bool isBonus = bonusLevel != nullptr;
    Tally& sinceBonus = profile.map.levelsGeneratedSinceBonusLevel;
    if (isBonus) {
        mission->level = bonusLevel;
        mission->isBonusMission = true;
        Tamrion::Helpers::EventHelper::onSpaceMissionCreated.Raise(mission->level->sceneName,
                                                                   sinceBonus);
    }
    // A tally counts on without wrapping.
    if (isBonus) {
        sinceBonus = 0;
    } else {
        ++sinceBonus;
    }

    MissionIdentifierObject record = GetMissionIdentifier(*mission);
    // Record and mission get the same node, and below the same hidden flag, because the save keeps
    // the one and the map is given the other.
    record.nodeIndex = mission->nodeIndex =
        map.AssignFreeRandomNodeFromWorld(world, oldNode)->index;
    // Asked before the record is stored, while its own keywords are not yet among those that
    // GetNumberOfWordsInMissions counts.
    record.hiddenOnMap = mission->hiddenOnMap = MustStayHidden(record);
    profile.map.missionsOnMap.GetMissionsFromWorld(world).at(slot) = std::move(record);
    profile.Save();
    map.AddMissionToMap(mission);
    return mission;
}

void MissionManager::CompleteMission(const Mission& mission) {
    const auto profile = SaveManager::currentProfile();
    profile->map.missionsCompletedInEachWorld.at(static_cast<int>(mission.world))++;
    profile->Save();
    // The successor of any other mission is the business of ReplaceMission; a tutorial step gets
    // its own here.
    if (!mission.isTutorial) return;

    MapManager& map = *MapManager::instance;
    // MissionButton::Complete has moved tutorialProgressIndex on before it calls this. After the
    // last step the nodes of the first world are freed before the ordinary missions load;
    // otherwise the next step is loaded with the node of this one.
    if (map.IsTutorialComplete()) {
        map.FreeAllNodes(World::world1);
        map.StartRoutine(map.LoadMissions());
    } else {
        map.StartRoutine(map.LoadTutorial(map.GetMapNodeAtIndex(World::world1, mission.nodeIndex)));
    }
}

std::shared_ptr<Mission> MissionManager::AddBossMissionToSave(Profile& profile, int chapter) {
    const auto world = static_cast<World>(chapter - 1);
    const auto mission = MissionCreator::CreateMission(profile, world);
    // Without a boss level the mission keeps the ordinary level it was drawn with. The record is
    // made afterwards, so that it carries the boss's build index.
    if (const auto boss = LevelManager::instance->GetBossLevel(chapter)) mission->level = boss;

    MissionIdentifierObject record = GetMissionIdentifier(*mission);
    // A cheat may ask where there is no map, and has then left every node free.
    const auto node = MapManager::instance
                          ? MapManager::instance->AssignFreeRandomNodeFromWorld(world)
                          : Ref<MapNode>();
    record.nodeIndex = mission->nodeIndex = node ? node->index : 0;
    // The boss takes over the first slot of its world, whatever was there. Saving the profile is
    // left to the caller.
    profile.map.missionsOnMap.GetMissionsFromWorld(world).at(0) = std::move(record);
    Log::Info("Added boss mission to Save!");
    return mission;
}
