#pragma once

#include <memory>
#include <string>

#include "family/profiles/cloud/profile_state_manager.h"
#include "family/profiles/cloud/profile_synchronizer_manager.h"
#include "family/profiles/model/profile_manager.h"
#include "family/profiles/model/profile_service.h"
#include "family/profiles/sync/refreshable_cloud_storage.h"
#include "family/profiles/system/family_session_manager.h"
#include "family/profiles/system/profile_system_settings.h"
#include "platform/scene/resources.h"
#include "services/persistence/data_storage.h"

class IAuthenticatorProvider;
class IUserIdProvider;
class ZevrinFamilyManager;
struct BackendSettings;

namespace ZevrinFamily::Profiles {

class ISavedChildren;

/// Builds the whole system of child profiles, once in a run, and hands it to the family manager.
/// The game derives from it to say how a child's save is reached and when it is synchronized.
class ProfileSystemInstaller : public DataAsset {
public:
    enum class SyncMode { Synchronized, Local };

    /// What the rest of the framework has built before.
    struct Context {
        /// Its session and its login access controller are in place.
        Ref<ZevrinFamilyManager> manager;
        std::shared_ptr<ORVO::Persistence::IDataStorage> storage;
        std::shared_ptr<IUserIdProvider> userIdProvider;
        std::shared_ptr<IAuthenticatorProvider> authenticatorProvider;
        /// The product's value for the tracking header.
        std::string xZevrinTracking;
        /// As rewritten for the environment of this run.
        std::shared_ptr<const BackendSettings> backendSettings;
    };

    /// The most children that an account may hold.
    int capacity = 10;
    SyncMode syncMode = SyncMode::Synchronized;
    std::string profileManagerStorageKey = "Profiles";
    ProfileSystemSettings settings;
    SessionCommands commands;

    /// These two serve only the stub environment.
    const std::shared_ptr<Zevrin::CloudStorage::Stubs::CloudStorageStub> storageStub =
        std::make_shared<Zevrin::CloudStorage::Stubs::CloudStorageStub>();
    const std::shared_ptr<Zevrin::CloudStorage::Stubs::NetworkStub> networkStub =
        std::make_shared<Zevrin::CloudStorage::Stubs::NetworkStub>(stubNetworkDelay);

    void Install(Context context);

protected:
    virtual Zevrin::Profiles::StateManagerFactory ResolveProfileStateManagerFactory() = 0;
    /// The children whose progress is on this device, by whom the stored list finds those that it
    /// has lost. None is known without it.
    virtual std::shared_ptr<ISavedChildren> ResolveSavedChildren() { return nullptr; }

    // Each is asked anew for every child, since a trigger serves one synchronizer.
    virtual Zevrin::Sync::Triggers ResolveProfileSynchronizerTriggers() { return {}; }
    virtual Zevrin::Sync::Triggers ResolveProfileServiceSynchronizerTriggers() { return {}; }
    virtual Zevrin::Sync::Triggers ResolveProfileDataSynchronizerTriggers() { return {}; }
    virtual Zevrin::Sync::Triggers ResolveProfileStateSynchronizerTriggers() { return {}; }

    std::shared_ptr<Zevrin::Profiles::IProfileSessionManager> ResolveProfileSessionManager();

private:
    static constexpr float stubNetworkDelay = 0.05f;

    bool isStubEnvironment() const;
    std::shared_ptr<Zevrin::Profiles::IProfileManager> ResolveProfileManager();
    std::shared_ptr<Zevrin::Profiles::IProfileService> ResolveProfileService();
    std::string ResolveCloudStorageUrl() const;
    Zevrin::Sync::RefreshableCloudPtr ResolveProfileCloudStorageService();
    Zevrin::Profiles::ProfileSynchronizerFactory ResolveProfileSynchronizerFactory();

    Context context_;
    std::shared_ptr<Zevrin::Profiles::IProfileManager> profileManager_;
    std::shared_ptr<Zevrin::Profiles::IProfileService> profileService_;
    std::shared_ptr<Zevrin::Profiles::IProfileSessionManager> profileSessionManager_;
    Zevrin::Sync::RefreshableCloudPtr cloudStorageService_;
};

}  // namespace ZevrinFamily::Profiles
