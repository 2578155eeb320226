#pragma once

#include <memory>

#include "family/profiles/session/profile_session_manager.h"
#include "services/commands/command.h"

namespace ZevrinFamily::Profiles {

/// What entering and leaving the game means, as the game supplies it.
struct SessionCommands {
    using Command = std::shared_ptr<Quillnest::Commands::ICommand>;

    /// The child's session already counts as playing while this runs.
    Command startProfile;
    Command quitProfile;
    Command reloadProfile;
    /// Optional.
    Command tearDownProfile;
};

/// Keeps sessions that run the game's commands. One that fails leaves the play session in place.
class ProfileSessionManager final : public Zevrin::Profiles::ProfileSessionManager {
public:
    ProfileSessionManager(std::shared_ptr<Zevrin::Profiles::IProfileManager> profileManager,
                          SessionCommands commands);

private:
    Zevrin::Profiles::SessionPtr CreateProfileContext(
        const Zevrin::Profiles::ProfilePtr& profile) override;

    SessionCommands commands_;
};

}  // namespace ZevrinFamily::Profiles
