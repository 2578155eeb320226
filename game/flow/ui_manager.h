#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "game/foundation/location.h"
#include "game/foundation/ui/place_interface.h"
#include "platform/core/event.h"
#include "platform/core/layer_mask.h"
#include "platform/scene/behaviour.h"

class Camera;

namespace Tumo::UI::UIManagment::v1 {

/// Decides what a scene's interface shows: the level, a lock over it, the mission-complete screen
/// or the map, each with its own HUD. It leaves for the map only once in a scene.
class UIManager final : public Behaviour, public IPlaceInterface {
public:
    static inline Ref<UIManager> Instance;
    /// The map's HUD is being composed.
    static inline Event<> On_ShowMap;

    /// Holds what is shown only during a level, such as the keyword trackers.
    Ref<SceneObject> InGameUI;
    /// Its first child is the map's view.
    Ref<SceneObject> Map;
    Ref<SceneObject> missionCompleteScreen;
    /// Covers the screen while the trophy flies.
    Ref<SceneObject> inputBlocker;
    Location currentLocation = Location::Level;

    void ChangeProgressBarComposition(Location location) override;
    Location GetCurrentLocation() const override { return currentLocation; }

    void ShowMap(bool transition, float closeDuration = 1, float openDuration = 1.33f) override;
    /// The child has asked to leave a level or a house.
    void ShowMapButtonPressed();
    void EnableMap(bool enabled);
    /// From the map, as soon as that is ready.
    void ShowBook();
    /// Flies the map's trophy to the troll.
    void TrophyButtonPressed();

    void ShowInGameMenu();
    void ShowMissionCompleteScreen() override;
    /// Clears the level's interface and its sound effects away.
    void ShowWinScreen();

    void ShowLockScreen(const std::function<void()>& show, std::optional<int> seed = {}) override;
    void HideLockScreen() override;
    bool IsOverlaid() const override;

private:
    void OnCreate() override { Instance = this; }
    Routine ShowMapTransition(bool transition, float closeDuration, float openDuration);

    bool showMapButtonPressed_ = false;
    bool showMissionCompleteScreenStarted_ = false;
    /// The level's, while the mission complete screen covers it, with the layers that they see.
    std::vector<std::pair<Ref<Camera>, LayerMask>> coveredCameras_;
};

}  // namespace Tumo::UI::UIManagment::v1

using Tumo::UI::UIManagment::v1::UIManager;
