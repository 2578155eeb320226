/*
 * Takes the app in a window from its launch to the map and into a level. The constructor first
 * asks another process for the child's folder and compares the number it answers with the expected
 * stars, and then starts the app on that folder. ReachMap belongs before EnterByPipe, which needs
 * the map's mission.
 */
#include "tests/bench/walk.h"

#include <iostream>

#include "game/flow/map/map_supervisor.h"
#include "game/flow/missions/mission_button.h"
#include "game/foundation/scenes/transition_manager.h"
#include "platform/scene/scenes.h"
#include "platform/ui/controls/button.h"
#include "tests/harness/child.h"
#include "tests/harness/level_start.h"

namespace {

constexpr int stars = 40;

bool IsCurtainOpen() {
    // Before the transition manager exists, the curtain counts as closed.
    return TransitionManager::instance && !TransitionManager::instance->IsActive();
}

}  // namespace

Walk::Walk() {
    // The child's folder is made by a process of its own.
    const std::filesystem::path dataDir = commandLine.runtime.dataDir;
    if (Ask("tumo-bench", {"--make-child", dataDir.string()}).value != stars)
        throw Error("The child was not made");
    inWindow = true;
    StartApp();
    Launch();
}

void Walk::MakeChild(const std::filesystem::path& dataDir) {
    Harness harness;
    harness.commandLine.runtime.dataDir = dataDir;
    harness.StartApp();
    StartChild(Language::US_English, {.stars = stars});
    harness.RunFor(1);
    harness.QuitApp();
    // Printed after the app has quit, so that the number the constructor waits for vouches for a
    // finished folder.
    std::cout << stars << std::endl;
}

void Walk::ReachMap() {
    const auto onMap = [] {
        return Scenes::active()->name == "MapScene" && MapSupervisor::isMapReady() &&
               IsCurtainOpen();
    };
    if (!RunUntil(onMap, 120)) throw Error("The map never came, in " + Scenes::active()->name);
}

Entering Walk::EnterByPipe(const std::string& level) {
    return Entering(*this, SendMapMissionTo(level), level);
}
