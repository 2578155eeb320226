#include "game/profiles/profiles_resources.h"

#include "family/profiles/sync/cloud_storage_synchronizer.h"
#include "family/profiles/system/profile_auto_state_transferor.h"
#include "family/profiles/system/profile_manager_storer.h"
#include "family/profiles/system/profile_sync_triggers.h"
#include "family/profiles/system/profile_system_installer.h"
#include "family/shell/navigation/family_scenes.h"
#include "game/foundation/config/build_variation.h"
#include "game/foundation/config/globals.h"
#include "game/profiles/profile_commands.h"
#include "game/profiles/tumo_profile_state_manager.h"
#include "game/save/default_saves.h"
#include "game/save/migration/unclaimed_saves.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "game/save/save_notices.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"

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

/// The children whose saves are on the device, by which a family's list finds those that it has
/// lost.
class TumoSavedChildren final : public ISavedChildren {
public:
    std::vector<std::string> Ids() override {
        std::vector<std::string> ids;
        try {
            ids = SaveManager::FileIdsOnDisk();
        } catch (const FileError& error) {
            Log::Error(error.what());
        }
        std::erase_if(ids, DefaultSaves::IsNobodys);
        // What the migration could give to no child of the family stays on the device, as theirs
        // to take up, but was never this family's child.
        const auto unclaimed = UnclaimedSaves::Ids();
        std::erase_if(ids, [&](const std::string& id) { return IsAmong(id, unclaimed); });
        return ids;
    }

    bool DefaultChildHasSave() override { return Profile::ProfileExsists(DefaultSaves::autoId); }

    std::vector<std::shared_ptr<Zevrin::Profiles::Profile>> Find(
        const std::vector<std::string>& ids, const std::vector<std::string>& listed,
        bool isListRead) override {
        std::vector<std::shared_ptr<Zevrin::Profiles::Profile>> found;
        const int dataFormat = Globals::currentBuildVariation()->dataFormatInt;
        for (const auto& [id, save] : SaveManager::profilesOnDisk()) {
            if (!IsAmong(id, ids)) continue;
            // The migration gives an older save to the child of the list whose name it holds,
            // under that child's id, and keeps it aside where it can give it to none: until then
            // it is nobody's, and listed under its old id it would leave a child with no save. But
            // where no list can be read, no child has another id for it: it is a child of the
            // family, whose save the migration then leaves where it is.
            if (save.dataFormatInt < dataFormat && isListRead) continue;
            // A save that names another child of the family, by their id, is a copy of theirs;
            // one that names the default child is a copy of what is played before any is made.
            if (!save.savedFileId.empty() && save.savedFileId != id &&
                (IsAmong(save.savedFileId, listed) || IsAmong(save.savedFileId, ids) ||
                 DefaultSaves::IsNobodys(save.savedFileId))) {
                continue;
            }
            found.push_back(std::make_shared<Zevrin::Profiles::Profile>(id, save.name));
        }
        return found;
    }

    std::string WrittenLast(const std::vector<std::string>& ids) override {
        std::string last;
        std::optional<DateTime> latest;
        for (const std::string& id : ids) {
            if (!Profile::ProfileExsists(id)) continue;
            if (const DateTime saved = LastSaved(id); !latest || saved > *latest) {
                last = id;
                latest = saved;
            }
        }
        return last;
    }

    void TellListedAgain(std::size_t count, bool listWasStored) override {
        const bool one = count == 1;
        SaveNotices::Raise(
            listWasStored ? (one ? SaveNotice::ChildListedAgain : SaveNotice::ChildrenListedAgain)
                          : (one ? SaveNotice::ChildListedWithoutList
                                 : SaveNotice::ChildrenListedWithoutList));
    }

private:
    static bool IsAmong(const std::string& id, const std::vector<std::string>& ids) {
        return std::ranges::find(ids, id) != ids.end();
    }

    /// When the file or its last good copy was last written; the earliest time if neither can tell.
    static DateTime LastSaved(std::string_view id) {
        DateTime latest;
        for (const auto& file : {Profile::GetSaveFilePath(id), Profile::GetLastGoodCopyPath(id)}) {
            try {
                latest = std::max(latest, Files::WriteTime(file));
            } catch (const FileError&) {
            }
        }
        return latest;
    }
};

/// Tumo's saves are synchronized when the map has settled, on a return to the foreground, and
/// again after a fault. A family's list that has lost children finds them again by their saves.
class TumoProfileSystemInstaller final : public ProfileSystemInstaller {
    Zevrin::Profiles::StateManagerFactory ResolveProfileStateManagerFactory() override {
        return TumoProfileStateManager::Factory(ResolveProfileSessionManager());
    }

    std::shared_ptr<ISavedChildren> ResolveSavedChildren() override {
        return std::make_shared<TumoSavedChildren>();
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
