/*
 * Puts the game into a chosen level with a chosen mission. The mission is built first, then tied
 * to its level and made current, and the scene is loaded last, since the level plays the mission
 * that is current by then. The way in from the map changes the mission that a button already holds
 * instead, and leaves the tap to the test.
 */
#include "tests/harness/level_start.h"

#include "game/diagnostics/debug_missions/mission_builder.h"
#include "game/flow/levels/level_catalogue.h"
#include "game/flow/missions/mission_button.h"
#include "game/flow/missions/mission_manager.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/mission.h"
#include "game/save/save_manager.h"
#include "tests/harness/child.h"
#include "tests/harness/harness.h"

std::shared_ptr<Mission> MissionWith(const std::vector<std::string>& keywords) {
    if (!SaveManager::ProfileLoaded()) StartChild();
    return Tamrion::Helpers::MissionBuilder().AddWords(keywords).Get();
}

void ChooseMission(std::string_view levelName, const std::shared_ptr<Mission>& mission) {
    mission->level = LevelCatalogue::Find(levelName);
    if (!mission->level) throw ArgumentError("There is no level " + std::string(levelName));
    mission->isBonusMission = mission->level->world == World::space;
    mission->isTutorial = mission->level->kind == Level::Kind::Tutorial;
    // A bonus mission belongs to the space world, which is not copied over: it keeps the world
    // that it came with.
    if (!mission->isBonusMission) mission->world = mission->level->world;
    MissionManager::StartDebugMission(mission);
}

Ref<MissionButton> SendMapMissionTo(std::string_view levelName) {
    // Looked up before the map is searched, so an unknown name leaves the buttons' missions as
    // they were.
    const auto level = LevelCatalogue::Find(levelName);
    if (!level) throw ArgumentError("There is no level " + std::string(levelName));
    const auto buttons = SceneObject::FindAll<MissionButton>();
    const auto button = std::ranges::find_if(buttons, &MissionButton::IsVisitable);
    if (button == buttons.end()) throw Error("The map shows no mission");
    const auto& mission = (*button)->GetMission();
    mission->level = level;
    mission->isBonusMission = level->world == World::space;
    mission->isTutorial = level->kind == Level::Kind::Tutorial;
    if (!mission->isBonusMission) mission->world = level->world;
    return *button;
}

void StartLevel(Harness& harness, std::string_view levelName,
                const std::shared_ptr<Mission>& mission) {
    ChooseMission(levelName, mission);
    harness.OpenScene(levelName);

    Object listener;
    bool allAreIn = false;
    Tamrion::Helpers::EventHelper::onAllVerozerosSpawned.Subscribe(&listener,
                                                                   [&] { allAreIn = true; });
    // OpenScene has already run one frame, so the event must come in a later one. The default
    // limit allows it 1800 frames.
    if (!harness.RunUntil([&] { return allAreIn; })) throw Error("The Verozeros never came in");
    harness.RunFor(2);
}
