#pragma once

#include <cstdint>
#include <memory>

#include "game/flow/missions/mission.h"
#include "platform/scene/behaviour.h"

/// Knows which mission is being played, and announces its start. The current mission outlasts the
/// scene in which it was chosen.
class MissionManager final : public Behaviour {
public:
    /// The last one that was created.
    static inline Ref<MissionManager> instance;
    static inline Event<const std::shared_ptr<Mission>&> OnMissionStarted;

    /// Null while there is none.
    static const std::shared_ptr<Mission>& currentMission();
    /// Null clears it and gives false. A mission is refused, with false, just after another was
    /// set, so that two quick taps start one level.
    static bool SetCurrentMission(std::shared_ptr<Mission> mission);
    /// Makes it the current mission and announces it at once.
    static void StartDebugMission(std::shared_ptr<Mission> mission);

private:
    void OnCreate() override { instance = this; }
};
