#pragma once

#include "platform/core/ref.h"

class SceneObject;

namespace ZevrinFamily::Profiles::inline Menu {

struct ProfileScreenOptions {
    /// The quick menu never offers to log out or to delete the account.
    bool isQuickProfileSelectMenu = false;
};

/// Makes a root object the whole profile menu, on a canvas of its own, for either orientation. The
/// object gets the GameProfileScreenController that launches it, and the
/// GameProfileManagementViewController. Call it while assembling.
void BuildProfileScreen(Ref<SceneObject> root, const ProfileScreenOptions& options = {});

}  // namespace ZevrinFamily::Profiles::inline Menu
