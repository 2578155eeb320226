/*
 * Runs the migration as its scene starts: it checks the free storage, lets the older steps run,
 * stamps each profile that still has no data format, and loads the boot scene. An exception skips
 * that load and is logged; outside the editor it also raises onMigrationFailed. Too little storage
 * ends the run before any save is touched.
 */
#include "game/save/migration/migration_manager.h"

#include "game/foundation/development_log.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/scenes/scene_manager.h"
#include "game/foundation/texts.h"
#include "game/save/account.h"
#include "game/save/default_saves.h"
#include "game/save/language_packs.h"
#include "game/save/local_settings.h"
#include "game/save/migration/lagacy_migration.h"
#include "game/save/migration/migration_files.h"
#include "game/save/save_manager.h"
#include "platform/ui/native_dialog.h"

namespace {

constexpr int tooFewMegabytes = 10;
constexpr int dataFormat = 1;
constexpr const char* historyReason = "Migrated to v7.0.0";

void LoadBootScene() {
    Tumo::SceneManagement::SceneManager::LoadScene(SceneId::Boot, false);
}

}  // namespace

void MigrationManager::OnStart() {
    try {
        Migrate();
    } catch (...) {
        Log::Exception();
        if (Device::app().isEditor) return;
        Tamrion::Helpers::EventHelper::onMigrationFailed.Raise();
    }
}

void MigrationManager::Migrate() {
    if (!HasEnoughDiskSpace()) return;
    if (!Device::app().isEditor) LanguagePacks().DeleteDownloadedPacks();
    // This must come before the stamping: the older steps do nothing once any profile has a data
    // format.
    lagacyMigration->Migrate();
    PostDataVersionIntMigration();
    // The steps have worked on copies.
    if (SaveManager::ProfileLoaded()) SaveManager::ReloadCurrentProfile();
    LogInDevelopment("Returning to Bootscene!");
    LoadBootScene();
}

bool MigrationManager::HasEnoughDiskSpace() {
    const StorageSpace space = Device::Space();
    Log::Info("available space: {} busySpace: {} total space: {}", space.availableMegabytes,
              space.usedMegabytes(), space.totalMegabytes);
    // The limit itself is not enough: 10 megabytes fail and 11 pass.
    if (space.availableMegabytes > tooFewMegabytes) return true;

    const auto retry = [] {
        Log::Error("Not enough storage space, Retrying!");
        LoadBootScene();
    };
    NativeDialog::Show({
        .title = GameTexts().Translate("Generic.Alert.NotEnoughStorage"),
        .message = GameTexts().Translate("Generic.Alert.NotEnoughStorageDescription"),
        .neutral = {{GameTexts().Translate("Generic.Alert.Retry"), retry}},
    });
    return false;
}

void MigrationManager::PostDataVersionIntMigration() {
    bool stampedAny = false;
    for (const auto& profile : SaveManager::ReadAllProfiles()) {
        // A profile stamped by an earlier run that was cut short is skipped, so a new run takes up
        // only the rest.
        if (profile->dataFormatInt > 0) continue;
        MigrateToDataVersion_01(*profile);
        stampedAny = true;
    }
    if (!stampedAny) return;
    // Not before every profile is safe.
    Tumo::SaveManagment::v3::Account::Delete(historyReason);
    Tumo::SaveManagment::v3::LocalSettings::Delete();
}

void MigrationManager::MigrateToDataVersion_01(Profile& profile) {
    profile.dataGeneration = dataFormat;
    profile.dataFormatInt = dataFormat;
    // An old default user takes autoId only while nothing lies under it. A second one finds it
    // taken by the first, and is stamped in place with its id and name kept. The format numbers
    // are set before this choice, so either way of saving writes them.
    if (DefaultSaves::IsOldDefaultUsers(profile.fileId) && IsFileIdFree(DefaultSaves::autoId)) {
        profile.name.clear();
        MoveMigrated(profile, std::string(DefaultSaves::autoId), historyReason);
    } else {
        SaveMigrated(profile);
    }
    Log::Info("<color=yellow>Upgrading to {}</color>", dataFormat);
}
