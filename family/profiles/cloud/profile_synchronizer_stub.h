/*
 * Gives the synchronizer manager a factory whose synchronizers report success at once, so that a
 * child without cloud saves goes through the same calls as the others.
 */
#pragma once

#include "family/profiles/cloud/profile_synchronizer_manager.h"
#include "family/profiles/sync/synchronizer_base.h"

namespace Zevrin::Profiles::inline Synchronization {

/// For children who stay on the device: it has nothing to do, and disposing it deletes nothing.
class ProfileSynchronizerStub final : public Sync::SynchronizerBase {
public:
    // Copies the id, so the stub does not hold on to the profile.
    explicit ProfileSynchronizerStub(const IProfile& profile)
        : SynchronizerBase({}, {.enabled = true, .color = {0, 1, 1, 1}}), id_(profile.id()) {}

    std::string ToString() const override { return ISynchronizer::ToString() + "(" + id_ + ")"; }

private:
    // Ignores both the state and the request. The task is already completed when returned, so
    // there is nothing to wait for or cancel.
    Task<Sync::SynchronizationState> SynchronizeState(Sync::SynchronizationState,
                                                      Request) override {
        return Task<Sync::SynchronizationState>::Completed(
            Sync::SynchronizationState::Synchronized);
    }

    std::string id_;
};

inline ProfileSynchronizerFactory ProfileSynchronizerFactoryStub() {
    return [](const ProfilePtr& profile) {
        return std::make_shared<ProfileSynchronizerStub>(*profile);
    };
}

}  // namespace Zevrin::Profiles::inline Synchronization
