/*
 * Starts the menu's refresh at launch, and completes the screen once the menu reports a chosen
 * child.
 */
#include "family/profiles/menu/game_profile_screen_controller.h"

#include "family/profiles/menu/game_profile_management_view_controller.h"
#include "family/shell/family_manager.h"

namespace Zevrin::Family::GameProfiles {

void GameProfileScreenController::OnLaunch(const LaunchData&) {
    controller->Manager = manager()->ProfileManager;
    controller->Refresh(destroyToken()).Forget();
    // The handler of an earlier launch is dropped, or one choice would complete the screen twice.
    controller->onProfileLaunched.Unsubscribe(this);
    controller->onProfileLaunched.Subscribe(this, [this] {
        controller->Close();
        Complete(std::make_shared<ProfileScreenCompletion>());
    });
}

}  // namespace Zevrin::Family::GameProfiles
