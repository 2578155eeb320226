#pragma once

#include "family/profiles/cloud/profile_synchronizer_manager.h"
#include "family/profiles/model/profile_service.h"
#include "family/profiles/sync/synchronizer_base.h"

namespace Zevrin::Profiles::inline Synchronization {

/// Keeps a child's nickname in step with the profile service: it pushes one that was changed on the
/// device since the last exchange, and otherwise pulls. The service's errors are thrown on.
class ProfileServiceSynchronizer final : public Sync::SynchronizerBase {
public:
    ProfileServiceSynchronizer(ProfilePtr profile, std::shared_ptr<IProfileService> service,
                               Sync::Triggers triggers, DebugSettings debugSettings);

    std::string ToString() const override;

private:
    Task<Sync::SynchronizationState> SynchronizeState(Sync::SynchronizationState state,
                                                      Request request) override;

    ProfilePtr profile_;
    std::shared_ptr<IProfileService> service_;
    std::string cachedNickname_;
};

ProfileSynchronizerFactory ProfileServiceSynchronizerFactory(
    std::shared_ptr<IProfileService> profileService, Sync::IFactory<Sync::Triggers> triggerFactory,
    Sync::IFactory<Sync::SynchronizerBase::DebugSettings> settingsFactory);

}  // namespace Zevrin::Profiles::inline Synchronization
