#pragma once

#include <functional>
#include <optional>

#include "game/foundation/location.h"
#include "platform/core/event.h"

/// What a level, a lock or a house asks of the interface that the flow shares between the places
/// of a scene: the HUD of a place, a lock over the level, the mission-complete screen and the map.
/// Find it in the scene, which has none if it was built without that interface.
class IPlaceInterface {
public:
    /// The child is leaving by the back button: the time for a house to save its furniture.
    Event<> onLeaving;

    virtual Location GetCurrentLocation() const = 0;
    /// Shows the HUD, and starts the ambience, of a place.
    virtual void ChangeProgressBarComposition(Location location) = 0;
    /// Leaves whatever is showing for the map; behind the curtain if `transition` is set.
    virtual void ShowMap(bool transition, float closeDuration = 1, float openDuration = 1.33f) = 0;
    virtual void ShowMissionCompleteScreen() = 0;
    /// Puts a lock over the level, and hushes the Verozeros. `show` opens the lock's screen; with
    /// a seed, what it leaves to chance comes out the same each time.
    virtual void ShowLockScreen(const std::function<void()>& show,
                                std::optional<int> seed = {}) = 0;
    virtual void HideLockScreen() = 0;
    /// Whether the mission-complete screen or a reward lies over the level.
    virtual bool IsOverlaid() const = 0;

protected:
    ~IPlaceInterface() = default;
};
