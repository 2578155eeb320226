#pragma once

#include "platform/scene/behaviour.h"

class ScreenController;

/// Runs the menu that is loaded over the game, only to choose another child.
class ZevrinFamilyQuickGameMenuController final : public Behaviour {
public:
    /// "ZevrinFamilyQuickGameMenu".
    static void BuildScene();

private:
    void OnStart() override;
    void GoBackToGame();

    Ref<ScreenController> gameProfileScreen_;
};

/// Opens the quick menu whenever the app returns to the foreground, if the product asks for that
/// and there is more than one child. It sits beside the family manager.
class QuickGameProfileMenuLauncher final : public Behaviour {
private:
    void OnApplicationPause(bool paused) override;
    bool IsCurrentSceneUnaffected() const;
};
