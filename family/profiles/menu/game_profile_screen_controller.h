#pragma once

#include "family/shell/navigation/screen_controller.h"

namespace ZevrinFamily::Profiles::inline Menu {
class GameProfileManagementViewController;
}

namespace Zevrin::Family::GameProfiles {

struct ProfileScreenCompletion final : ScreenCompletionDefault {
    bool didLogOut = false;
};

/// The profile menu as one of the framework's screens. It completes when a child has been chosen.
class GameProfileScreenController final : public ScreenController {
public:
    Ref<ZevrinFamily::Profiles::GameProfileManagementViewController> controller;

private:
    void OnLaunch(const LaunchData& data) override;
};

}  // namespace Zevrin::Family::GameProfiles
