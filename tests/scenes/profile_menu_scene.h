#pragma once

#include <memory>
#include <vector>

#include "family/profiles/model/profile.h"
#include "platform/scene/behaviour.h"

namespace ZevrinFamily::Profiles::Test {

/// Lets the profile menu on its object run without the framework and without a back end.
class ProfileManagementTestInstaller final : public Behaviour {
public:
    struct ProfileStub {
        std::shared_ptr<Zevrin::Profiles::Profile> profile;
        bool enabled = true;
    };

    /// Keeps the list in the preferences between runs.
    bool testPersistence = false;
    /// With that, wipes all the preferences at the start.
    bool clearPersistence = false;
    /// The children that the pretended service knows.
    std::vector<ProfileStub> profiles;

private:
    void OnCreate() override;

    std::shared_ptr<Object> storer_;
};

/// Adds the menu, with dialogs, to the scene that is being assembled. A new child stays in the list
/// instead of being launched.
Ref<ProfileManagementTestInstaller> AddProfileTestMenu();

}  // namespace ZevrinFamily::Profiles::Test
