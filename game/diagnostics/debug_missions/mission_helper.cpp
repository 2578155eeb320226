/*
 * Builds debug missions with MissionBuilder and starts them in a level. The overloads of
 * StartDebugMission all end in the one that takes a scene index, which alone checks the mission
 * and closes the curtain.
 */
#include "game/diagnostics/debug_missions/mission_helper.h"

#include "game/diagnostics/debug_missions/mission_builder.h"
#include "game/flow/missions/mission_manager.h"
#include "game/foundation/scenes/scene_manager.h"
#include "game/foundation/scenes/transition_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace Tamrion::Helpers::MissionHelper {
namespace {

// Keeps the build indexes from firstLevelScene to lastLevelScene, both included, so a random start
// cannot land in a scene outside the levels.
int RandomLevel() {
    std::vector<int> levels = Scenes::buildIndexes();
    std::erase_if(levels,
                  [](int index) { return index < firstLevelScene || index > lastLevelScene; });
    return Random::Pick(levels);
}

}  // namespace

std::shared_ptr<Mission> GetRandomizedDebugMission() {
    return MissionBuilder().Get();
}

std::shared_ptr<Mission> GetDebugMissionWithWords(const std::vector<std::string>& words) {
    return MissionBuilder().AddWords(words).Get();
}

std::shared_ptr<Mission> GetDebugMission(int seed, char32_t consonant,
                                         const std::vector<std::string>& words) {
    return MissionBuilder().AddWords(words).SetConsonant(consonant).SetSeed(seed).Get();
}

std::shared_ptr<Mission> StartRandomizedDebugMission() {
    return StartDebugMission(GetRandomizedDebugMission());
}

std::shared_ptr<Mission> StartDebugMission(std::shared_ptr<Mission> mission) {
    return StartDebugMission(std::move(mission), RandomLevel());
}

std::shared_ptr<Mission> StartDebugMission(std::shared_ptr<Mission> mission,
                                           std::string_view sceneName) {
    const auto index = Scenes::IndexOf(sceneName);
    return StartDebugMission(std::move(mission), index ? *index : RandomLevel());
}

std::shared_ptr<Mission> StartDebugMission(std::shared_ptr<Mission> mission, int sceneIndex) {
    using namespace Tumo::SceneManagement;
    // The refused mission is still given back, so the returned pointer does not tell the caller
    // whether anything was started.
    if (!mission->debugMission) {
        Log::Error(
            "Starting a Mission via the DebugMissionHelper is not supported. Debug Missions Only!");
        return mission;
    }
    // The callback holds its own shared pointer, which keeps the mission alive until the curtain
    // calls back, even if the caller drops the returned one. It is copied, not moved, because the
    // mission is returned below. The scene load is requested before the mission is started.
    TransitionManager::instance->Close(SceneManager::curtainSeconds, [mission, sceneIndex] {
        SceneManager::LoadScene(sceneIndex, LoadSceneMode::Single, false);
        MissionManager::StartDebugMission(mission);
    });
    return mission;
}

}  // namespace Tamrion::Helpers::MissionHelper
