#pragma once

#include <string>
#include <string_view>

#include "family/profiles/cloud/profile_state_manager.h"
#include "family/profiles/cloud/profile_synchronizer_manager.h"
#include "family/profiles/sync/cloud_storage_synchronizer.h"

namespace Zevrin::Profiles::inline Synchronization {

/// "<the child's id>/<this app's identifier>/<resource>".
std::string GetCloudResourcePath(const IProfile& profile, std::string_view resource);

/// Keeps a child's cloud metadata in step with the resource "metadata".
class ProfileMetadataCloudSynchronizer final : public Sync::CloudStorageSynchronizer {
public:
    ProfileMetadataCloudSynchronizer(ProfilePtr profile, Sync::RefreshableCloudPtr cloud,
                                     Sync::Triggers triggers, const Settings& settings);

    std::string ToString() const override;
    void Dispose() override;

private:
    Sync::CommitPtr GetLocal() override { return commit_; }
    void SetLocal(Sync::CommitPtr commit) override;
    void OnInternalUpdate();

    ProfilePtr profile_;
    Sync::CommitPtr commit_;
};

/// Keeps a child's save in step with the resource "state". Disposing it deletes the save.
class ProfileStateCloudSynchronizer final : public Sync::CloudStorageSynchronizer {
public:
    ProfileStateCloudSynchronizer(ProfilePtr profile, StateManagerPtr stateManager,
                                  Sync::RefreshableCloudPtr cloud, Sync::Triggers triggers,
                                  const Settings& settings);

    const ProfilePtr profile;
    const StateManagerPtr stateManager;

    std::string ToString() const override;
    void Dispose() override;

private:
    Sync::CommitPtr GetLocal() override { return stateManager->GetState(); }
    void SetLocal(Sync::CommitPtr commit) override;
};

// Each synchronizer that these factories make gets triggers and settings of its own.

ProfileSynchronizerFactory ProfileDataSynchronizerFactory(
    Sync::RefreshableCloudPtr cloud, Sync::IFactory<Sync::Triggers> triggerFactory,
    Sync::IFactory<Sync::CloudStorageSynchronizer::Settings> settingsFactory);

ProfileSynchronizerFactory ProfileStateSynchronizerFactory(
    Sync::RefreshableCloudPtr cloud, Sync::IFactory<Sync::Triggers> triggerFactory,
    Sync::IFactory<StateManagerPtr, const ProfilePtr&> storageFactory,
    Sync::IFactory<Sync::CloudStorageSynchronizer::Settings> settingsFactory);

}  // namespace Zevrin::Profiles::inline Synchronization
