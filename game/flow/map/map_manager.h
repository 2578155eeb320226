#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "game/foundation/world.h"
#include "platform/async/delayed_call.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

class MissionButton;
struct Mission;
struct MissionIdentifierObject;

/// A place on the map where a mission can stand.
class MapNode final : public Component {
public:
    bool assigned = false;
    /// Within its world.
    int index = -1;
    /// The one that was placed last.
    Ref<MissionButton> button;
};

/// The map of missions. It puts the saved missions on their nodes, fills the empty slots, and
/// reveals hidden missions once they may show. Levels and houses carry the map too, each a fresh
/// one; it is showing while the manager's first child is active.
class MapManager final : public Behaviour {
public:
    static constexpr const char* pictureResource = "Prefabs/Map";
    static inline Ref<MapManager> instance;

    Template missionTemplate, bonusMissionTemplate;
    Ref<SceneObject> starProgressCounter;
    /// Has a group of nodes for each world.
    Ref<SceneObject> nodeChild;
    Ref<SceneObject> pictureParent;
    /// For what flies over everything else on the map.
    Ref<SceneObject> flightLayer;
    /// The map's large picture, while it is showing.
    Ref<SceneObject> mapImageObject;

    bool IsTutorialComplete() const;
    /// Places the missions of the open worlds.
    Routine LoadMissions();
    /// Places the tutorial mission whose turn it is. A new one avoids this node.
    Routine LoadTutorial(Ref<MapNode> excludedNode);
    void CheckIfThereAreAnyHiddenMissionOnMap();
    /// On the node that the mission names.
    void AddMissionToMap(const std::shared_ptr<Mission>& mission);

    /// Empty if the map has no such node.
    Ref<MapNode> GetMapNodeAtIndex(World world, int nodeIndex) const;
    /// None, with an error in the log, if every node of the world but the excluded one is taken.
    Ref<MapNode> AssignFreeRandomNodeFromWorld(World world, const Ref<MapNode>& excludedNode = {});
    bool HasFreeNode(World world, const Ref<MapNode>& excludedNode = {}) const;
    void FreeAllNodes(World world);
    /// Empty if none was placed there.
    Ref<MissionButton> GetMissionButtonByIndex(World world, int nodeIndex) const;
    /// By world and node; hidden and removed ones too.
    std::vector<Ref<MissionButton>> GetAllMissionButtons() const;

    /// It is busy from when the child has chosen where to go, until the scene ends.
    bool GetMapBusy() const { return mapIsBusy_; }
    void SetMapBusy(bool busy) { mapIsBusy_ = busy; }

    /// Keeps the picture that shows, or builds one.
    void SpawnMapImageObject();
    /// Frees the picture that shows now, once the closing curtain has all but covered it. The
    /// curtain's closing calls it.
    void DestroyMapImageObject();

private:
    void OnCreate() override;
    void OnStart() override;
    void InitalizeNodes();
    void AssignUsedNodes();
    /// None if the world has no free node.
    std::optional<MissionIdentifierObject> CreateRecord(World world);
    /// Whether a saved record can stand in this world: its node and its words are known.
    bool CanPlace(const MissionIdentifierObject& record, World world) const;
    /// Empties a record that cannot stand, with an error in the log, and gives its node and its
    /// words back, so that a new mission takes its place.
    void Discard(MissionIdentifierObject& record, World world);

    std::array<std::vector<Ref<MapNode>>, 3> nodes_;
    bool mapIsBusy_ = false;
    /// Of the picture that a closing curtain covers.
    DelayedCall pictureRelease_;
};
