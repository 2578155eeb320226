/*
 * Builds the parts of the child profile system and hands them to the family manager. The list, the
 * session manager, the service and the cloud storage are each made on first request and then kept,
 * so the parts that use them share one instance. The environment in context_ chooses between stubs
 * and real clients, so Install sets context_ before it resolves anything. Unless syncMode is
 * Local, each child gets a composite of three synchronizers, for the service, the data and the
 * state.
 */
#include "family/profiles/system/profile_system_installer.h"

#include "family/accounts/access/login_access.h"
#include "family/accounts/backend/backend_settings.h"
#include "family/accounts/session/session.h"
#include "family/profiles/cloud/profile_cloud_synchronizers.h"
#include "family/profiles/cloud/profile_service_synchronizer.h"
#include "family/profiles/cloud/profile_synchronizer_stub.h"
#include "family/profiles/model/profile_service_stub.h"
#include "family/profiles/sync/composite_synchronizer.h"
#include "family/profiles/system/family_cloud_storage.h"
#include "family/profiles/system/family_profile_manager.h"
#include "family/profiles/system/profile_manager_storer.h"
#include "family/profiles/system/profile_service_backend.h"
#include "family/shell/family_manager.h"
#include "platform/core/log.h"

namespace ZevrinFamily::Profiles {

using namespace Zevrin::Profiles;
using namespace Zevrin::Sync;

namespace {

constexpr float stubServiceDelay = 1;
/// Names the one owner of the in-memory store. It opens nothing else.
constexpr const char* stubOwner = "stub-family";

/// Makes for each child one synchronizer out of those of the factories.
ProfileSynchronizerFactory ProfileCompositeSynchronizerFactory(
    std::vector<ProfileSynchronizerFactory> synchronizerFactories, IFactory<Triggers> triggers,
    std::shared_ptr<const ::Session> session) {
    // Captures copies, since the returned factory is called after this function has ended and
    // references to its parameters would dangle.
    return [=](const ProfilePtr& profile) {
        Log::Info("Creating Synchronizer for: {} - {} - IsStubUser: {}", profile->nickname,
                  profile->id(), session->data.IsStubUser() ? "True" : "False");
        std::vector<SynchronizerPtr> parts;
        // Keeps the order of the factories, which for the list given below is service, data,
        // state.
        for (const auto& factory : synchronizerFactories) parts.push_back(factory(profile));
        const auto composite = std::make_shared<CompositeSynchronizer>(parts, triggers());
        composite->Initialize();
        return composite;
    };
}

}  // namespace

void ProfileSystemInstaller::Install(Context context) {
    context_ = std::move(context);
    ZevrinFamilyManager& manager = *context_.manager;
    // The stored list comes first, since the stand-in for the service begins with it.
    const auto storer =
        std::make_shared<ProfileManagerStorer>(profileManagerStorageKey, ResolveProfileManager(),
                                               context_.storage, ResolveSavedChildren());
    storer->Initialize();
    // The copy in the lambda keeps the storer alive after Install returns, for as long as the
    // manager holds this entry.
    manager.Disposables.emplace_back([storer] { storer->Dispose(); });

    // ResolveProfileSynchronizerFactory asks for this factory again unless syncMode is Local, so
    // an override must bear being called twice.
    manager.ProfileStateManagerFactory = ResolveProfileStateManagerFactory();
    manager.ProfileSessionManager = ResolveProfileSessionManager();
    manager.ProfileSynchronizerManager =
        std::make_shared<ProfileSynchronizerManager>(ResolveProfileSynchronizerFactory());
    manager.ProfileManager = std::make_shared<SyncProfileManager>(
        manager.ProfileStateManagerFactory, ResolveProfileManager(), ResolveProfileService(),
        manager.ProfileSynchronizerManager);
    // In Local mode the cloud storage is first made when this is called; otherwise the
    // synchronizer factory above has made it already. Holding self keeps the installer alive until
    // then.
    manager.ResolveCloudStorageService = [self = Shared(this)] {
        const RefreshableCloudPtr cloud = self->ResolveProfileCloudStorageService();
        // This shared_ptr points at the store but shares ownership of the cloud, so the cloud
        // cannot be destroyed while someone still uses its store.
        return std::shared_ptr<Zevrin::CloudStorage::ICloudStorageService>(cloud, &cloud->store());
    };
}

bool ProfileSystemInstaller::isStubEnvironment() const {
    return context_.backendSettings->backendEnvironment == BackendEnvironment::stub;
}

std::shared_ptr<IProfileManager> ProfileSystemInstaller::ResolveProfileManager() {
    // The capacity is read on the first call only; later calls return the existing manager without
    // looking at it.
    if (!profileManager_) profileManager_ = std::make_shared<ProfileManager>(capacity);
    return profileManager_;
}

std::shared_ptr<IProfileSessionManager> ProfileSystemInstaller::ResolveProfileSessionManager() {
    if (!profileSessionManager_) {
        profileSessionManager_ =
            std::make_shared<ProfileSessionManager>(ResolveProfileManager(), commands);
    }
    return profileSessionManager_;
}

std::shared_ptr<IProfileService> ProfileSystemInstaller::ResolveProfileService() {
    if (profileService_) return profileService_;
    if (isStubEnvironment()) {
        // The stub receives the list as it stands at this first call. Resolving the service before
        // the storer is initialized would therefore start it without the stored children.
        return profileService_ = std::make_shared<ProfileServiceStub>(
                   ResolveProfileManager()->GetState().profiles, stubServiceDelay);
    }
    const auto backend = std::make_shared<ProfileServiceBackend>(
        context_.xZevrinTracking, context_.backendSettings->userDataEndPoint,
        *context_.authenticatorProvider, *context_.userIdProvider);
    // Registered once, because later calls return the kept service at the top. The lambda also
    // shares ownership of the client until it is disposed of.
    context_.manager->Disposables.emplace_back([backend] { backend->Dispose(); });
    return profileService_ = backend;
}

std::string ProfileSystemInstaller::ResolveCloudStorageUrl() const {
    switch (context_.backendSettings->backendEnvironment) {
        case BackendEnvironment::production:
        case BackendEnvironment::qa: return settings.cloudStorageProduction;
        case BackendEnvironment::experimental: return settings.cloudStorageDev;
        case BackendEnvironment::stage: return settings.cloudStorageStaging;
        case BackendEnvironment::stub: return "stubUrl";
    }
    // Reached only by a value outside the enumerators above, such as one cast from a number.
    throw ArgumentError("There is no such back-end environment");
}

RefreshableCloudPtr ProfileSystemInstaller::ResolveProfileCloudStorageService() {
    if (cloudStorageService_) return cloudStorageService_;
    if (isStubEnvironment()) {
        return cloudStorageService_ = std::make_shared<CloudStorageServiceStubWithRefresh>(
                   stubOwner, networkStub, storageStub);
    }
    return cloudStorageService_ =
               std::make_shared<Zevrin::Family::Synchronization::CloudStorageService>(
                   context_.manager->LoginAccessController, context_.manager->Session,
                   ResolveCloudStorageUrl());
}

ProfileSynchronizerFactory ProfileSystemInstaller::ResolveProfileSynchronizerFactory() {
    // Returns before the cloud storage is resolved, so choosing Local makes no cloud client here.
    if (syncMode == SyncMode::Local) return ProfileSynchronizerFactoryStub();

    // Wraps a member function of the installer in a callable that runs it anew at each call.
    // Calling through the member pointer is still virtual, so the overrides of the deriving class
    // are the ones that answer. The callable shares ownership of the installer, since children may
    // be added long after Install.
    const auto from = [self = Shared(this)](Triggers (ProfileSystemInstaller::*resolve)()) {
        return [self, resolve] { return ((*self).*resolve)(); };
    };
    // Copied here, so changing the setting later does not reach synchronizers made by this
    // factory.
    const bool debug = settings.syncDebugEnabled;
    const auto cloudSettings = [debug] {
        return CloudStorageSynchronizer::Settings{.debug = debug};
    };
    // One cloud object serves both the data and the state synchronizers of all children.
    const RefreshableCloudPtr cloud = ResolveProfileCloudStorageService();
    using Self = ProfileSystemInstaller;
    return ProfileCompositeSynchronizerFactory(
        {ProfileServiceSynchronizerFactory(
             ResolveProfileService(), from(&Self::ResolveProfileServiceSynchronizerTriggers),
             [debug] { return SynchronizerBase::DebugSettings{.enabled = debug}; }),
         ProfileDataSynchronizerFactory(cloud, from(&Self::ResolveProfileDataSynchronizerTriggers),
                                        cloudSettings),
         ProfileStateSynchronizerFactory(cloud,
                                         from(&Self::ResolveProfileStateSynchronizerTriggers),
                                         ResolveProfileStateManagerFactory(), cloudSettings)},
        from(&Self::ResolveProfileSynchronizerTriggers), context_.manager->Session);
}

}  // namespace ZevrinFamily::Profiles
