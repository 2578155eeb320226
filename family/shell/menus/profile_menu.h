#pragma once

#include "platform/async/task.h"
#include "platform/scene/behaviour.h"

class ScreenController;

/// Runs the scene that a parent leaves the game for. The gate comes first; then the children of the
/// account, or for a guest the login menu.
class ZevrinFamilyProfileMenuController final : public Behaviour {
public:
    /// "ZevrinFamilyGameMenu".
    static void BuildScene();

private:
    void OnStart() override;
    void OnUpdate() override;
    void AfterParentGate();
    Task<> LaunchProfileMenu();
    /// For a parent who changes their mind: the game goes on as it was left.
    void GoBackToGame();

    Ref<ScreenController> gameProfileScreen_;
    /// Shown with the children, once the gate is passed.
    Ref<SceneObject> backButton_;
};
