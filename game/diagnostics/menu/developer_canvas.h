#pragma once

#include <optional>
#include <vector>

#include "platform/scene/behaviour.h"

class Button;
class CanvasGroup;

/// The tabs of the developer menu.
class DebugCanvasMenu final : public Behaviour {
public:
    std::vector<Ref<SceneObject>> tabs;
    /// One for each tab.
    std::vector<Ref<Button>> buttons;

    void SetTab(int tabIndex);
};

/// Makes a tab's button bounce.
class DebugCanvasButton final : public Behaviour {
public:
    void OnClick() const;
};

/// Holds the developer menu, and lasts for the run. A gesture or F6 opens the menu, F2 reloads the
/// scene and F3 completes the level. It exists only where the settings ask for it.
class DeveloperCanvas final : public Behaviour {
public:
    /// The one that is shown where there is nothing to cheat at.
    static constexpr int infoTab = 2;

    static inline Ref<DeveloperCanvas> instance;

    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> debugMenu;
    Ref<SceneObject> cheatsButton;
    Ref<DebugCanvasMenu> debugCanvasMenu;

    void ShowDebugMenu();
    void HideDebugMenu();

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(DetectInput()); }
    void OnUpdate() override;
    Routine DetectInput();
    Routine MakeInteractable();

    int numberOfFingersOnTheScreenLastFrame_ = 0;
    int secretKnocks_ = 0;
    /// The game's own setting, while the menu overrides it.
    std::optional<bool> uiCompatibility_;
};
