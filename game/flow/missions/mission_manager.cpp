#include "game/flow/missions/mission_manager.h"

#include <optional>

#include "platform/core/static.h"

namespace {

constexpr int framesBetweenMissions = 100;

Static<std::shared_ptr<Mission>> current;
Static<std::optional<std::int64_t>> frameOfLastChoice;

}  // namespace

const std::shared_ptr<Mission>& MissionManager::currentMission() {
    return *current;
}

bool MissionManager::SetCurrentMission(std::shared_ptr<Mission> mission) {
    if (!mission) {
        current->reset();
        return false;
    }
    if (*frameOfLastChoice && Time::frameCount() - **frameOfLastChoice <= framesBetweenMissions)
        return false;
    *current = std::move(mission);
    *frameOfLastChoice = Time::frameCount();
    return true;
}

void MissionManager::StartDebugMission(std::shared_ptr<Mission> mission) {
    *current = mission;
    OnMissionStarted.Raise(mission);
}
