#include "game/profiles/profile_commands.h"

#include "family/profiles/session/profile_session_manager.h"
#include "family/shell/family_manager.h"
#include "family/shell/navigation/family_scenes.h"
#include "game/content/packs/asset_bundle_manager.h"
#include "game/flow/missions/mission_creator.h"
#include "game/flow/missions/mission_manager.h"
#include "game/foundation/alerts/unreadable_files_alert.h"
#include "game/save/migration/lagacy_migration.h"
#include "game/save/save_manager.h"
#include "game/save/save_notices.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "services/commands/load_scene_command.h"

namespace Quillnest::Commands {
namespace {

/// On a device that an older version played, a child's save still lies under the id that it had
/// then, which the migration, to which the boot scene leads, will give this child. Empty if there
/// is none.
std::string SaveThatTheMigrationGives(const Zevrin::Profiles::IProfile& child) {
    try {
        return LagacyMigration::SaveThatTakesFamilyId(child.id(), *ZevrinFamilyManager::Instance);
    } catch (const FileError& error) {
        Log::Error(error.what());
    }
    return "";
}

/// A listed child whose play this device has counted has had a save here, so one that is now
/// gone from it (taken away by hand, say) is told of. They begin again, from no time played, and
/// so the parent hears of it once. What is played before any child is made begins a new family.
void TellOfAGoneSave(const std::string& id) {
    const std::string playTime = Profile::PlayTimeKey(id);
    if (id == Zevrin::Profiles::Profile::DefaultId || !Preferences::Has(playTime)) return;
    Log::Warning("The save of {}, who has played on this device, is not found", id);
    Preferences::Delete(playTime);
    SaveNotices::Raise(SaveNotice::NotFound);
}

}  // namespace

Task<> StartProfile::Execute(CancellationToken cancellationToken, Progress progress) {
    const auto session = ZevrinFamilyManager::Instance->ProfileSessionManager->GetCurrent();
    if (!session) throw InvalidOperationError("No profile is being started");
    const std::string id = session->profile()->id();

    // Going on would be playing with no save, or with another child's; starting afresh would
    // write over the save that is still there. A try again may find it damaged and set aside.
    for (;;) {
        if (!SaveManager::ProfileExists(id)) {
            if (const std::string old = SaveThatTheMigrationGives(*session->profile());
                !old.empty() && SaveManager::ChangeProfile(old)) {
                Log::Info("{} is started from the save {}, which the migration gives them", id,
                          old);
                break;
            }
            Log::Info("Attempting to start {}. But the profile was not found.", id);
            TellOfAGoneSave(id);
            co_await LoadSceneCommand(launchIntroductionSceneName,
                                      launchIntroductionSceneParameters)
                .Execute(cancellationToken, progress);
            co_return;
        }
        Log::Info("Loading Profile {}", id);
        if (SaveManager::ChangeProfile(id)) break;
        co_await TellThatFilesCannotBeRead(cancellationToken);
    }
    co_await LoadSceneCommand(launchGameSceneName, launchGameSceneParameters)
        .Execute(cancellationToken, progress);
}

Task<> QuitProfile::Execute(CancellationToken cancellationToken, Progress progress) {
    Log::Info("QuitProfile loads ZevrinFamilyGameMenu");
    co_await LoadSceneCommand(FamilyScenes::gameMenu).Execute(cancellationToken, progress);
    co_await teardownCommand->Execute(cancellationToken, progress);
}

Task<> TeardownProfile::Execute(CancellationToken, Progress) {
    Log::Info("TeardownProfile");
    MissionCreator::ResetLevelPools();
    MissionManager::SetCurrentMission(nullptr);
    SaveManager::UnloadCurrentProfile();
    AssetBundleManager::UnloadLanguagePack();
    co_return;
}

Task<> ClearGameDataCommand::Execute(CancellationToken, Progress) {
    SaveManager::DeleteAllData("ClearGameDataCommand");
    co_return;
}

}  // namespace Quillnest::Commands
