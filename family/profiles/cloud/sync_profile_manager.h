#pragma once

#include <functional>
#include <memory>

#include "family/profiles/cloud/profile_synchronizer_manager.h"
#include "family/profiles/model/profile_manager.h"
#include "family/profiles/model/profile_service.h"

namespace Zevrin::Profiles::inline Synchronization {

/// One child could not be synchronized. Its inner error is the synchronizer's fault, and the real
/// cause lies below that: look for it with Errors::Find.
class ProfileSynchronizationException final : public Sync::SynchronizationException {
public:
    ProfileSynchronizationException(ProfilePtr profile, const Sync::Fault& fault)
        : SynchronizationException(fault ? fault->state : Sync::SynchronizationState::Faulted,
                                   fault.error()),
          profile(std::move(profile)) {}

    ProfilePtr profile;
};

/// A profile manager that keeps its children in step with the account. Removing a child from it, or
/// clearing it, also deletes what the device has saved for them. Make one with std::make_shared.
class ISyncProfileManager : public Object, public IProfileManager {
public:
    /// True to let one child's failure pass.
    using Excuse = std::function<bool(const ProfilePtr&, std::exception_ptr)>;

    /// Takes in the account's new children, removes those it no longer has, and synchronizes the
    /// rest. Gives the account's list. The first failure that is not excused is thrown as a
    /// ProfileSynchronizationException, once all the children have been tried.
    virtual Task<std::vector<ProfilePtr>> Synchronize(CancellationToken token = {},
                                                      Excuse catchException = {}) = 0;
    /// Throws ProfileSynchronizationException if the child's synchronizer ends up faulted.
    virtual Task<ProfilePtr> Synchronize(ProfilePtr profile, CancellationToken token = {}) = 0;
    /// Makes a child on the service, and adds it.
    virtual Task<ProfilePtr> SynchronizedCreate(std::string nickname,
                                                CancellationToken token = {}) = 0;

    /// Removes the child only once its progress is known to be safe.
    Task<ProfilePtr> SynchronizedRemove(ProfilePtr profile, CancellationToken token = {});
};

class SyncProfileManager : public ISyncProfileManager {
public:
    SyncProfileManager(std::shared_ptr<IProfileManager> manager,
                       std::shared_ptr<IProfileService> service,
                       std::shared_ptr<ProfileSynchronizerManager> synchronizerManager)
        : manager_(std::move(manager)),
          service_(std::move(service)),
          synchronizerManager_(std::move(synchronizerManager)) {}

    Task<std::vector<ProfilePtr>> Synchronize(CancellationToken token = {},
                                              Excuse catchException = {}) override;
    Task<ProfilePtr> Synchronize(ProfilePtr profile, CancellationToken token = {}) override;
    Task<ProfilePtr> SynchronizedCreate(std::string nickname,
                                        CancellationToken token = {}) override;
    /// Deletes the child from the account, and then from the device.
    Task<ProfilePtr> SynchronizedDelete(ProfilePtr profile, CancellationToken token = {});

    void Remove(ProfilePtr profile) override;
    void Clear() override;

    ProfileHandler& onAdded() override { return manager_->onAdded(); }
    ProfileHandler& onRemoved() override { return manager_->onRemoved(); }
    ProfileHandler& onSelected() override { return manager_->onSelected(); }
    Event<const ProfileManagerState&>& onChanged() override { return manager_->onChanged(); }
    const std::vector<ProfilePtr>& profiles() const override { return manager_->profiles(); }
    ProfilePtr current() const override { return manager_->current(); }
    void SetCurrent(const ProfilePtr& profile) override { manager_->SetCurrent(profile); }
    void Add(ProfilePtr profile) override { manager_->Add(std::move(profile)); }
    void AddAsCurrent(ProfilePtr profile) override { manager_->AddAsCurrent(std::move(profile)); }
    void SetState(const ProfileManagerState& state) override { manager_->SetState(state); }
    ProfileManagerState GetState() const override { return manager_->GetState(); }

private:
    /// Puts a child that the service has just made into the list.
    virtual void TakeInCreated(const ProfilePtr& profile) { Add(profile); }

    std::shared_ptr<IProfileManager> manager_;
    std::shared_ptr<IProfileService> service_;
    std::shared_ptr<ProfileSynchronizerManager> synchronizerManager_;
};

}  // namespace Zevrin::Profiles::inline Synchronization
