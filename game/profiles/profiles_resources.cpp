#include "game/profiles/profiles_resources.h"

#include "family/profiles/sync/cloud_storage_synchronizer.h"
#include "family/profiles/system/profile_sync_triggers.h"
#include "family/profiles/system/profile_system_installer.h"
#include "family/shell/navigation/family_scenes.h"
#include "game/profiles/profile_commands.h"
#include "game/profiles/tumo_profile_state_manager.h"

namespace {

using namespace Quillnest::Commands;
using namespace Zevrin::Sync;
using namespace ZevrinFamily::Profiles;

/// The scenes in which a return to the foreground must not start a synchronization.
std::vector<std::string> OnApplicationResumedBlacklist() {
    std::vector<std::string> scenes(FamilyScenes::unaffectedByResume.begin(),
                                    FamilyScenes::unaffectedByResume.end());
    scenes.insert(scenes.end(), {"SplashScreen", "BootScene", "MigrationScene", "DownloadScene",
                                 "Introduction_3"});
    return scenes;
}

/// Tumo's saves are synchronized when the map has settled, on a return to the foreground, and
/// again after a fault.
class TumoProfileSystemInstaller final : public ProfileSystemInstaller {
    Zevrin::Profiles::StateManagerFactory ResolveProfileStateManagerFactory() override {
        return TumoProfileStateManager::Factory(ResolveProfileSessionManager());
    }

    Triggers ResolveProfileStateSynchronizerTriggers() override {
        using namespace CloudStorageSynchronizerUtility;
        return {std::make_shared<SynchronizationRetryTrigger>(RetryTriggerDelays, RetryFilter),
                std::make_shared<OnApplicationResumedTrigger>(OnApplicationResumedBlacklist()),
                std::make_shared<ProfileSyncStorageOnStateChanged>(ResolveProfileSessionManager())};
    }
};

SessionCommands MakeCommands() {
    const auto start = std::make_shared<StartProfile>();
    start->launchGameSceneName = "BootScene";
    start->launchIntroductionSceneName = "Introduction_3";
    const auto quit = std::make_shared<QuitProfile>();
    quit->teardownCommand = std::make_shared<TeardownProfile>();
    return {.startProfile = start,
            .quitProfile = quit,
            .reloadProfile = start,
            .tearDownProfile = quit->teardownCommand};
}

}  // namespace

void AddProfilesResources(const ProfileSystemSettings& settings) {
    Resources::AddAsset(profileSystemInstallerPath, [settings] {
        const auto installer = std::make_shared<TumoProfileSystemInstaller>();
        installer->settings = settings;
        installer->commands = MakeCommands();
        return installer;
    });
    Resources::AddAsset(clearGameDataCommandPath,
                        [] { return std::make_shared<ClearGameDataCommandAsset>(); });
}
