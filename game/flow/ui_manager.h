#pragma once

#include "game/flow/location.h"
#include "platform/scene/behaviour.h"

/// Shows and hides the parts of the in-game interface.
class UIManager final : public Behaviour {
public:
    static inline Ref<UIManager> Instance;

    Location currentLocation = Location::Level;

    void ChangeProgressBarComposition(Location location) { currentLocation = location; }
    /// Behind the curtain, if there is to be a transition.
    void ShowMap(bool transition, float closeDuration, float openDuration);
    /// Closes the curtain on the level. Only the first call counts.
    void ShowMissionCompleteScreen();

private:
    void OnCreate() override { Instance = this; }

    bool missionIsComplete_ = false;
};
