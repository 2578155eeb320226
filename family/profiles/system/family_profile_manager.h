#pragma once

#include "family/profiles/cloud/sync_profile_manager.h"
#include "family/profiles/system/profile_auto_state_transferor.h"

namespace ZevrinFamily::Profiles {

/// The account's children, the first of whom takes over what was played before there were any.
class SyncProfileManager final : public Zevrin::Profiles::SyncProfileManager {
public:
    /// Without a factory there are no saves to take over.
    SyncProfileManager(
        Zevrin::Profiles::StateManagerFactory profileStateManagerFactory,
        std::shared_ptr<Zevrin::Profiles::IProfileManager> manager,
        std::shared_ptr<Zevrin::Profiles::IProfileService> service,
        std::shared_ptr<Zevrin::Profiles::ProfileSynchronizerManager> synchronizerManager)
        : Zevrin::Profiles::SyncProfileManager(std::move(manager), std::move(service),
                                               std::move(synchronizerManager)),
          profileStateManagerFactory_(std::move(profileStateManagerFactory)) {}

private:
    void TakeInCreated(const Zevrin::Profiles::ProfilePtr& profile) override {
        if (count() > 0 || !profileStateManagerFactory_) return Add(profile);
        // The first child plays at once, with what was played before any child was made. The
        // list names them as the current child in one write, before anything of that play is
        // moved: a start after a cut finds the family as it was, or that child, whose entry into
        // the game moves whatever is still to be moved.
        AddAsCurrent(profile);
        Runtime::Profiles::ProfileAutoStateTransferor(profileStateManagerFactory_)
            .TryAutoStateTransfer(profile);
    }

    Zevrin::Profiles::StateManagerFactory profileStateManagerFactory_;
};

}  // namespace ZevrinFamily::Profiles
