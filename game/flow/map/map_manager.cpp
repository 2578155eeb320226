/*
 * Puts the saved missions on the map's nodes, replaces records that can no longer be played and
 * creates new ones for empty slots. OnStart first reserves the nodes of saved records and then
 * runs one of two routines, for the tutorial or for the ordinary missions; both save a record
 * before they show its button, and end by revealing hidden missions. A node's assigned flag is the
 * shared state: drawing a node sets it, and discarding a record clears it. The big map picture has
 * its own life, bound to the curtain of the scene transitions.
 */
#include "game/flow/map/map_manager.h"

#include <algorithm>

#include "game/flow/levels/level_manager.h"
#include "game/flow/missions/mission_button.h"
#include "game/flow/missions/mission_creator.h"
#include "game/flow/missions/mission_manager.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/level/builder/tutorial_level.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/resources.h"

namespace {

constexpr float secondsUntilCovered = 0.95f;
constexpr float secondsBetweenReveals = 0.3f;
// In the order in which chapters open: LoadMissions takes the first entries, as many as there are
// chapters opened.
constexpr std::array mapWorlds{World::world1, World::world2, World::world3};

bool HasKeywords(const MissionIdentifierObject& record, const Profile& profile) {
    // Without any, the level could never be finished.
    if (record.keywordsGUIDS.empty()) return false;
    // Words of the book and those that come after it are kept in separate lists, and the record's
    // flag says which one to ask. One unknown word is enough to reject the whole record.
    return std::ranges::all_of(record.keywordsGUIDS, [&](const std::string& guid) {
        return record.postBookMission ? BookWordManager::IsPostBookWord(profile, guid)
                                      : BookWordManager::IsBookWord(guid, profile.language);
    });
}

bool IsBossDue(const Profile& profile) {
    // In a wider type, for the stars of a save are whatever it says.
    const long long due = MissionManager::GetNumberOfWordsOnMap() +
                          static_cast<long long>(profile.game.starsEarned) + 1;
    // The boss takes the last word of the first chapter. With 20 words in it, 15 stars earned and
    // 4 words on the map, 4 + 15 + 1 = 20, so the one word left is for the boss.
    return BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(1, profile.language) == due;
}

}  // namespace

void MapManager::OnCreate() {
    instance = this;
    TransitionManager::onClosing.Subscribe(this, &MapManager::DestroyMapImageObject);
    InitalizeNodes();
}

// Fills nodes_ so that a node's position in its list equals its index, which GetMapNodeAtIndex and
// the saved records count on. For that, each child of a world's group must have a MapNode.
void MapManager::InitalizeNodes() {
    if (!nodeChild) return;
    for (int world = 0; world < std::ssize(nodes_); world++) {
        for (const auto& object : nodeChild->child(world)->children()) {
            nodes_[world].push_back(object->Get<MapNode>());
            nodes_[world].back()->index = object->siblingIndex();
        }
    }
}

void MapManager::OnStart() {
    if (!nodeChild || !SaveManager::ProfileLoaded()) return;
    // Must come before the routines: they draw free nodes at random, and could otherwise give away
    // one that a later record in the save already holds.
    AssignUsedNodes();
    StartRoutine(IsTutorialComplete() ? LoadMissions() : LoadTutorial({}));
    starProgressCounter->SetActive(!MissionManager::instance->IsBeforeFirstFind());
}

void MapManager::AssignUsedNodes() {
    const auto profile = SaveManager::currentProfile();
    for (const World world : mapWorlds) {
        if (!profile->book.chaptersOpened[static_cast<int>(world)]) continue;
        for (const auto& record : profile->map.missionsOnMap.GetMissionsFromWorld(world)) {
            // A record whose node index is out of range yields no node and reserves nothing; the
            // routines deal with it later.
            if (const auto node = GetMapNodeAtIndex(world, record.nodeIndex)) node->assigned = true;
        }
    }
}

// The progress index counts finished steps from 0: with 3 tutorial levels the tutorial is complete
// from index 3 on.
bool MapManager::IsTutorialComplete() const {
    return SaveManager::currentProfile()->map.missionsOnMap.tutorialProgressIndex >=
           std::ssize(LevelManager::instance->tutorialLevels);
}

Routine MapManager::LoadMissions() {
    const auto profile = SaveManager::currentProfile();
    // Decided once, before the loop creates any mission, so that every slot is judged by the same
    // answer.
    const bool bossMission = IsBossDue(*profile);
    co_await NextFrame();

    const int opened = profile->book.GetNumberOfChaptersOpened();
    // If just the newest world gets missions and 2 chapters are open, the loop runs over index 1
    // alone; otherwise it starts at 0.
    const int first = MissionManager::OnlyCreateMissionsOnNewestWorld() ? opened - 1 : 0;
    bool anyIsPlaced = false;
    for (int index = first; index < opened; index++) {
        const World world = mapWorlds[index];
        for (auto& record : profile->map.missionsOnMap.GetMissionsFromWorld(world)) {
            if (record.complete) continue;
            if (record.isPlaced() && !CanPlace(record, world)) {
                // Discarding empties the record in its slot, so the same pass goes on to fill it
                // again below, unless the boss is due.
                Discard(record, world);
                profile->Save();
            }
            // When the boss is due, empty slots stay empty, but missions already placed are still
            // shown and played.
            if (bossMission && !record.isPlaced()) continue;
            if (!record.isPlaced()) {
                auto created = CreateRecord(world);
                // The slot waits for a node, and the others are still played.
                if (!created) continue;
                record = std::move(*created);
                profile->Save();
            }
            AddMissionToMap(MissionManager::GetMission(record));
            anyIsPlaced = true;
        }
    }
    // The boss comes once no other open mission is placed, and so has the map to itself.
    if (bossMission && !anyIsPlaced)
        AddMissionToMap(MissionManager::AddBossMissionToSave(*profile, 1));

    co_await NextFrame();
    CheckIfThereAreAnyHiddenMissionOnMap();
}

std::optional<MissionIdentifierObject> MapManager::CreateRecord(World world) {
    // First, so that no word is taken from the book for a mission that has no place.
    const auto node = AssignFreeRandomNodeFromWorld(world);
    if (!node) return {};
    // Kept apart because the record is built as a whole by the next statement and gets its node
    // afterwards.
    const int nodeIndex = node->index;
    auto record = MissionManager::GetMissionIdentifier(
        *MissionCreator::CreateMission(*SaveManager::currentProfile(), world));
    record.nodeIndex = nodeIndex;
    // Asked last, so that MustStayHidden judges the record with its words and its node in place.
    record.hiddenOnMap = MissionManager::instance->MustStayHidden(record);
    return record;
}

// Shows the mission of the current tutorial step, creating its record if the save has none that
// can be used. The excluded node is avoided when another is free; an empty one, as from OnStart,
// excludes nothing.
Routine MapManager::LoadTutorial(Ref<MapNode> excludedNode) {
    const auto profile = SaveManager::currentProfile();
    co_await NextFrame();

    MissionsOnMap& missions = profile->map.missionsOnMap;
    // A negative index in the save counts as the first step.
    const int step = std::max(0, missions.tutorialProgressIndex);
    if (step < std::ssize(missions.tutorial) && !CanPlace(missions.tutorial[step], World::world1)) {
        Discard(missions.tutorial[step], World::world1);
        profile->Save();
    }
    // True if the save has no record for this step, if it was never placed, or if it was just
    // discarded above.
    if (step >= std::ssize(missions.tutorial) || !missions.tutorial[step].isPlaced()) {
        const auto data =
            LevelManager::instance->tutorialLevels.at(step)->GetTutorialLevelDataForLanguage(
                profile->language);
        // Without data for the profile's language the routine ends before it takes a node or
        // touches the save.
        if (!data) co_return;
        // The next step of the tutorial goes elsewhere if it can, but it must go somewhere.
        auto node = AssignFreeRandomNodeFromWorld(World::world1, excludedNode);
        if (!node) node = excludedNode;
        if (!node) co_return;
        auto record = MissionCreator::GetNewTutorialIdentifier(*profile, *data);
        record.nodeIndex = node->index;
        record.hiddenOnMap = MissionManager::instance->KeywordCapacityReached();
        // Should the save lack earlier records, this one must still be found at its step.
        missions.tutorial.resize(step);
        // After the resize this lands exactly at index step. With step 2 and an empty list, two
        // blank records go before it; with three records, the discarded third is cut off and
        // replaced.
        missions.tutorial.push_back(std::move(record));
        profile->Save();
    }
    AddMissionToMap(MissionManager::GetMission(missions.tutorial[step]));

    co_await NextFrame();
    CheckIfThereAreAnyHiddenMissionOnMap();
}

// Tells whether a saved record can still be played as it stands. The world is compared first,
// because the node index means something only within its own world. A record that fails here is
// discarded by the routine that asked.
bool MapManager::CanPlace(const MissionIdentifierObject& record, World world) const {
    // Without a vowel, the level would have no Verozero to play it with.
    return record.missionWorld == static_cast<int>(world) && !record.vowels.empty() &&
           GetMapNodeAtIndex(world, record.nodeIndex) &&
           HasKeywords(record, *SaveManager::currentProfile());
}

// Gives back what the record holds, its words and its node, and blanks it last, as the steps
// before still read its fields. The caller saves the profile.
void MapManager::Discard(MissionIdentifierObject& record, World world) {
    Log::Error("Replaced a faulty saved mission: World: {} nodeIndex: {}", EnumName(world),
               record.nodeIndex);
    const auto profile = SaveManager::currentProfile();
    // Words that stayed marked as placed would never come to another mission.
    for (const std::string& guid : record.keywordsGUIDS) {
        const auto progress = record.postBookMission
                                  ? BookWordManager::GetPostBookProgressByGUID(guid, *profile)
                                  : BookWordManager::GetBookProgressByGUID(guid, *profile);
        // A faulty record may name a word that has no progress, which is then passed over.
        if (progress) progress->RemoveFromMap();
    }
    // Undoes the reservation of AssignUsedNodes, so that the replacement may draw this very node.
    if (const auto node = GetMapNodeAtIndex(world, record.nodeIndex)) node->assigned = false;
    record = {};
}

// Reveals the hidden missions that no longer have to wait, one after another. Both loading
// routines end with it, a frame after they have added the buttons that it looks up.
void MapManager::CheckIfThereAreAnyHiddenMissionOnMap() {
    const auto profile = SaveManager::currentProfile();
    int revealed = 0;
    const auto reveal = [&](MissionsOnMap::Records& records, World world) {
        for (MissionIdentifierObject& record : records) {
            // The question is put anew for each record, after earlier ones have already been
            // marked visible.
            if (!record.hiddenOnMap || MissionManager::instance->MustStayHidden(record)) continue;
            record.hiddenOnMap = false;
            profile->Save();
            if (const auto button = GetMissionButtonByIndex(world, record.nodeIndex)) {
                // The delays run 0, 0.3, 0.6 seconds and so on. The count rises just for buttons
                // that were found and continues across worlds, so the reveals follow one another
                // without gaps or overlaps in their starts.
                button->ShowMission(revealed++ * secondsBetweenReveals);
            } else {
                Log::Error("button not found: World: {} nodeIndex: {}", EnumName(world),
                           record.nodeIndex);
            }
        }
    };
    MissionsOnMap& missions = profile->map.missionsOnMap;
    // During the tutorial the worlds' own missions are left alone, as LoadTutorial has put no
    // buttons on the map for them.
    if (!IsTutorialComplete()) return reveal(missions.tutorial, World::world1);
    for (const World world : mapWorlds) reveal(missions.GetMissionsFromWorld(world), world);
}

// Needs a mission with a valid node, as the node is used without a test. Saved records have passed
// CanPlace before they get here, and new ones have just drawn theirs.
void MapManager::AddMissionToMap(const std::shared_ptr<Mission>& mission) {
    const auto node = GetMapNodeAtIndex(mission->world, mission->nodeIndex);
    const auto object = (mission->isBonusMission ? bonusMissionTemplate : missionTemplate)
                            .Instantiate(node->sceneObject());
    node->assigned = true;
    node->button = object->Get<MissionButton>();
    node->button->AssignMissionCollection(mission);
}

Ref<MapNode> MapManager::GetMapNodeAtIndex(World world, int nodeIndex) const {
    // Turned into an unsigned type, a negative world from a faulty save becomes a huge number, so
    // the one comparison below rejects it too. Callers rely on the empty result to recognise a bad
    // index.
    const auto index = static_cast<std::size_t>(world);
    if (index >= nodes_.size() || nodeIndex < 0 || nodeIndex >= std::ssize(nodes_[index]))
        return {};
    return nodes_[index][nodeIndex];
}

// Applies the same test as AssignFreeRandomNodeFromWorld, but takes no node and logs nothing, so
// it can be asked at any time.
bool MapManager::HasFreeNode(World world, const Ref<MapNode>& excludedNode) const {
    return std::ranges::any_of(nodes_.at(static_cast<int>(world)), [&](const auto& node) {
        return !node->assigned && node != excludedNode;
    });
}

Ref<MapNode> MapManager::AssignFreeRandomNodeFromWorld(World world,
                                                       const Ref<MapNode>& excludedNode) {
    // A copy, for the filter below removes entries. In nodes_ itself that would shift the
    // positions that serve as indices.
    auto free = nodes_.at(static_cast<int>(world));
    std::erase_if(free, [&](const auto& node) { return node->assigned || node == excludedNode; });
    if (free.empty()) {
        Log::Error("World {} has no free node for a mission", EnumName(world));
        return {};
    }
    const Ref<MapNode> node = Random::Pick(free);
    // Reserved right away, before any button exists, so that the next draw cannot choose it again.
    node->assigned = true;
    return node;
}

void MapManager::FreeAllNodes(World world) {
    // Clears the reservations and nothing else: a node keeps its button, but GetAllMissionButtons
    // passes over it from now on.
    for (const auto& node : nodes_.at(static_cast<int>(world))) node->assigned = false;
}

Ref<MissionButton> MapManager::GetMissionButtonByIndex(World world, int nodeIndex) const {
    const auto node = GetMapNodeAtIndex(world, nodeIndex);
    // The result is empty for a bad index and also for a node that never got a button, so callers
    // have to test it.
    return node ? node->button : Ref<MissionButton>();
}

std::vector<Ref<MissionButton>> MapManager::GetAllMissionButtons() const {
    std::vector<Ref<MissionButton>> buttons;
    for (const auto& world : nodes_) {
        for (const auto& node : world) {
            // Both tests count: a reserved node may not have its button yet, and a freed node may
            // still refer to an old one.
            if (node->assigned && node->button) buttons.push_back(node->button);
        }
    }
    return buttons;
}

void MapManager::SpawnMapImageObject() {
    // The map shows again before the picture was to go, so it stays.
    pictureRelease_.Cancel();
    // A picture that is still there is used again, so calling this twice does not stack two of
    // them.
    if (!mapImageObject)
        mapImageObject = Resources::LoadTemplate(pictureResource).Instantiate(pictureParent);
}

void MapManager::DestroyMapImageObject() {
    // The release counts in game time, as the curtain moves, while the map that the curtain
    // leads to is built on the real clock: on a busy device, whose long frames count short in
    // game time, the map is built first. So the release names the picture that the curtain began
    // to cover, and one built later stays.
    if (!mapImageObject) return;
    // At most one release is pending: a second closing within the 0.95 seconds starts the wait
    // afresh.
    pictureRelease_.Cancel();
    pictureRelease_ = CallAfter(this, secondsUntilCovered, [this, picture = mapImageObject] {
        if (mapImageObject == picture) mapImageObject = {};
        if (picture) picture->Destroy();
    });
}
