/*
 * Holds the one account in memory and moves it to and from its JSON file. The first call to
 * account() reads the file, and later calls share the same object. Creating an account or flagging
 * a change touches memory only, so Save must follow for it to last.
 */
#include "game/save/account.h"

#include "game/foundation/development_log.h"
#include "game/foundation/mission.h"
#include "game/save/file_operations.h"
#include "game/save/language_packs.h"
#include "game/save/profile_history.h"
#include "game/save/save_manager.h"
#include "platform/core/static.h"
#include "platform/storage/json.h"

namespace Tumo::SaveManagment::v3 {
namespace {

// Null until an account is read or created, and again once Delete has removed one.
Static<std::shared_ptr<Account>> loaded;

}  // namespace

// Returns null when the file cannot be parsed, so callers must check. The failure is not
// remembered, and the next call reads the file again.
std::shared_ptr<Account> Account::account() {
    if (*loaded) return *loaded;
    LogInDevelopment("Loading Account!");
    try {
        *loaded = std::make_shared<Account>(
            ReadJson<Account>(FileOperations::ReadAllText(GetAccountFilePath())));
    } catch (const FormatError& error) {
        Log::Error("Error: Account Could Not Load! {}", error.what());
    }
    return *loaded;
}

bool Account::Exists() {
    return FileOperations::Exists(GetAccountFilePath());
}

std::filesystem::path Account::GetAccountFilePath() {
    return SaveManager::GetSavePath() / "tumo.account";
}

void Account::CreateNewAccount(std::string_view reason) {
    LogInDevelopment("Creating new account!");
    *loaded = std::make_shared<Account>();
    (*loaded)->firstInstalledVersion = Device::app().version;
    ProfileHistory::Log("CREATED_ACCOUNT", reason);
}

void Account::Delete(std::string_view reason) {
    if (!Exists()) return;
    FileOperations::Delete(GetAccountFilePath());
    // Drops only this reference; whoever still holds the pointer keeps the old object alive.
    loaded->reset();
    ProfileHistory::Log("DELETED_ACCOUNT", reason);
    Log::Info("<color=red>Account deleted!</color>");
}

// Also clears the current mission and language pack, even when there was no account file to
// delete.
void Account::DeleteAccount(std::string_view reason) {
    Delete(reason);
    CurrentMission::Forget();
    LanguagePacks().UnloadLanguagePack();
}

// Gives the result of the write, which is the caller's only sign here of whether it worked.
bool Account::Save() const {
    return FileOperations::WriteAllBytes(GetAccountFilePath(), ToBytes());
}

void Account::SetNeedsToUpdateAzureFlag() {
    lastUpdatedLocally = DateTime::UtcNow().ticks();
    needsToUpdateAzure = true;
}

std::string Account::ToJson() const {
    return WriteJson(*this, {.indented = true});
}

// The strings are the keys in saved files, so renaming one cuts it off from values already stored.
void Account::Describe(JsonFields& f) {
    f("tumoCloudAccountId", tumoCloudAccountId);
    f("clientToken", clientToken);
    f("tokenLastVerified", tokenLastVerified);
    f("email", email);
    f("accountType", accountType);
    f("currentProfile", currentProfile);
    f("profiles", profiles);
    f("approvesReports", approvesReports);
    f("approvesCloudSaving", approvesCloudSaving);
    f("approvesToImproveGame", approvesToImproveGame);
    f("approvesNewsletter", approvesNewsletter);
    f("approvesConversionTracking", approvesConversionTracking);
    f("firstInstalledVersion", firstInstalledVersion);
    f("saveGameVersion", saveGameVersion);
    f("progressVersion", progressVersion);
    f("lastUpdatedLocally", lastUpdatedLocally);
    f("needsToUpdateServer", needsToUpdateServer);
    f("needsToUpdateAzure", needsToUpdateAzure);
    f("creationDate", creationDate);
    f("lastWriteTime", lastWriteTime);
    // Taken from the running app at each write and not kept in a member, unlike
    // firstInstalledVersion, which is set at creation.
    f.WrittenOnly("gameVersion", [] { return Device::app().version; });
}

}  // namespace Tumo::SaveManagment::v3
