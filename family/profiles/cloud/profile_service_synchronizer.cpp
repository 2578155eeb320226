/*
 * Exchanges a child's nickname with the profile service, in one direction per run. cachedNickname_
 * is the nickname as of the last exchange, and a difference from the profile's shows a change made
 * on the device. It is updated only after the exchange has succeeded.
 */
#include "family/profiles/cloud/profile_service_synchronizer.h"

#include <fmt/format.h>

namespace Zevrin::Profiles::inline Synchronization {

using namespace Sync;

// The cache starts with the profile's present nickname, so only later changes count as made on the
// device.
ProfileServiceSynchronizer::ProfileServiceSynchronizer(ProfilePtr profile,
                                                       std::shared_ptr<IProfileService> service,
                                                       Triggers triggers,
                                                       DebugSettings debugSettings)
    : SynchronizerBase(std::move(triggers), debugSettings),
      profile_(std::move(profile)),
      service_(std::move(service)),
      cachedNickname_(profile_->nickname) {}

std::string ProfileServiceSynchronizer::ToString() const {
    return fmt::format("{}({})", ISynchronizer::ToString(), profile_->id());
}

Task<SynchronizationState> ProfileServiceSynchronizer::SynchronizeState(SynchronizationState state,
                                                                        Request request) {
    // After a fault the state recorded with it decides. If that was Synchronized, a push that
    // failed is tried again instead of being overwritten by a pull.
    if (state == SynchronizationState::Faulted && fault()) state = fault()->state;

    // With "Mia" cached and "Mimi" in the profile, a synchronized child pushes "Mimi". In another
    // state the service's nickname replaces it.
    if (state == SynchronizationState::Synchronized && cachedNickname_ != profile_->nickname) {
        co_await service_->Update(profile_, request.token);
        // Throwing here leaves the cache as it was, so the nickname still counts as changed.
        request.token.ThrowIfCancelled();
    } else {
        profile_->nickname = (co_await service_->Get(profile_->id(), request.token))->nickname;
    }
    cachedNickname_ = profile_->nickname;
    co_return SynchronizationState::Synchronized;
}

ProfileSynchronizerFactory ProfileServiceSynchronizerFactory(
    std::shared_ptr<IProfileService> profileService, IFactory<Triggers> triggerFactory,
    IFactory<SynchronizerBase::DebugSettings> settingsFactory) {
    return [=](const ProfilePtr& profile) {
        return std::make_shared<ProfileServiceSynchronizer>(profile, profileService,
                                                            triggerFactory(), settingsFactory());
    };
}

}  // namespace Zevrin::Profiles::inline Synchronization
