/*
 * Serves the legacy save from one copy in memory, which Collection reads from disk when first
 * asked and which the accessors hand out by reference. Changes reach the disk only through
 * SaveToDisk. Gold may be gathered in a separate counter first and is moved into the current slot
 * later. DeleteAllData backs up the preferences, clears some of them, removes the save by way of
 * DeleteAccount and then raises an event.
 */
#include "game/save/legacy/legacy_save_manager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/foundation/config/globals.h"
#include "game/foundation/development_log.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/mission.h"
#include "game/save/errors/error_log.h"
#include "game/save/errors/log_record.h"
#include "game/save/file_operations.h"
#include "game/save/language_packs.h"
#include "game/save/save_manager.h"
#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/storage/json.h"
#include "platform/storage/preferences.h"

namespace Tumo::SaveManagment::v2 {
namespace {

constexpr std::size_t errorsKept = 20;

Static<std::optional<SaveCollection>> loaded;
Static<int> uncountedGold;

SaveCollection& Collection() {
    if (!*loaded) {
        // Filled before it is kept: if the reading throws, nothing is stored and the next call
        // tries again.
        SaveCollection collection;
        collection.LoadFromDisk();
        *loaded = std::move(collection);
    }
    return **loaded;
}

// The pointer shares the entry with the list, so a change made through it is a change to the save.
std::shared_ptr<BookProgress> FindProgress(const BookData::ProgressList& list,
                                           std::string_view guid) {
    const auto found = std::ranges::find(list, guid, &BookProgress::guid);
    if (found == list.end()) throw ArgumentError("BookProgress not found!");
    return *found;
}

// Written to the save folder under the preferences' own keys, with the slot's number at the end
// where there is one for each slot, as in "profileName_0".
void BackupOldPreferences() {
    Json backup;
    const auto number = [&](const std::string& key) { backup[key] = Preferences::GetInt(key); };
    const auto text = [&](const std::string& key) { backup[key] = Preferences::GetString(key); };
    number("currentProfile");
    number("registrationCompleted");
    number("approvesToImproveGame");
    text("email");
    text("accountID");
    for (int slot = 0; slot < SaveCollection::numberOfProfiles; slot++) {
        number(fmt::format("profileInitalized_{}", slot));
        text(fmt::format("profileName_{}", slot));
        number(fmt::format("playerBirthYear_{}", slot));
        number(fmt::format("hasEscapedCage_{}", slot));
        number(fmt::format("profileNeedsToUpdateServer_{}", slot));
    }
    const auto file = v3::SaveManager::GetSavePath() / "playerPrefsBackup.json";
    if (!FileOperations::WriteAllText(file, WriteJson(backup))) {
        // Thrown before DeleteAllData has cleared anything, so a failed backup stops the deletion.
        throw Error("The preferences could not be backed up");
    }
}

}  // namespace

AccountData& SaveManager::accountData() {
    return Collection().GetAccountData();
}

// The reference points into the loaded collection and must not be kept beyond DeleteAccount, which
// destroys it.
ProfileData& SaveManager::currentProfile() {
    return Collection().GetSaveData(currentSaveGame());
}

bool SaveManager::SaveGameExists() {
    return FileOperations::Exists(SaveCollection::GetSaveFilePath());
}

bool SaveManager::SaveToDisk(std::string_view reason) {
    LogInDevelopment(
        fmt::format("Saving Game because: {} at frame: {}", reason, Time::frameCount()));
    return Collection().SaveToDisk();
}

void SaveManager::DeleteAccount() {
    CurrentMission::Forget();
    FileOperations::Delete(SaveCollection::GetSaveFilePath());
    // The copy in memory has to go with the file, or the next SaveToDisk would write the deleted
    // account back.
    loaded->reset();
    LanguagePacks().UnloadLanguagePack();
}

void SaveManager::DeleteAllData(bool skipBackup) {
    if (!skipBackup) BackupOldPreferences();
    Preferences::SetString("lastUploadTimeStamp", DateTime().ToString());
    Preferences::SetString("authToken", "");
    Preferences::SetString("tokenValidTo", "");
    for (int slot = 0; slot < SaveCollection::numberOfProfiles; slot++) {
        // Play time is kept in the preferences for each slot, so deleting the save file alone
        // would leave it behind.
        Preferences::SetInt(Profile::PlayTimeKey(std::to_string(slot)), 0);
    }
    // Saved before the account goes, so the cleared tokens are stored even if deleting the file
    // throws.
    Preferences::Save();
    DeleteAccount();
    // Raised last, so that listeners find the old save already gone.
    Tamrion::Helpers::EventHelper::onLegacySaveDeleted.Raise();
}

int& SaveManager::tempGold() {
    return *uncountedGold;
}

void SaveManager::WriteTempGoldToSaveData() {
    // The counter is set to zero as it is read, so the same coins are never added twice: with 7
    // waiting, a first call adds 7 and a second adds 0.
    AddGoldDirectly(std::exchange(tempGold(), 0));
}

void SaveManager::AddGoldDirectly(int amount) {
    currentProfile().goldCoins += amount;
    // Spending leaves the lifetime total alone: with 50 coins and a total of 80, an amount of -30
    // gives 20 and still 80.
    currentProfile().totalNumberOfGoldAquired += std::max(amount, 0);
}

int SaveManager::GetPlaytimeInMinutesFromPreferences() {
    // Whole minutes, cut and not rounded: 119 gives 1.
    return currentProfile().playTime() / 60;
}

int SaveManager::GetNumberOfChaptersOpened() {
    return BookData::CountOpened(currentProfile().chaptersOpened);
}

std::shared_ptr<BookProgress> SaveManager::GetBookProgressByGUID(std::string_view guid) {
    return FindProgress(currentProfile().bookProgress, guid);
}

std::shared_ptr<BookProgress> SaveManager::GetPostBookProgressByGUID(std::string_view guid) {
    return FindProgress(currentProfile().postBookProgress, guid);
}

// Looks at the book's own words only; those of the post-book list are not counted.
int SaveManager::FindUnplacedBookWordsCount() {
    return std::ranges::count(currentProfile().bookProgress, false,
                              &BookProgress::hasBeenPlacedOnMap);
}

void SaveManager::AddLogError(const Diagnostics::Log& log) {
    if (log.type != LogKind::Error && log.type != LogKind::Exception) return;
    const std::string text = fmt::format(
        "[{}]:  {}\n  StackTrace: {}\n  Scene: {}  Device: {}  version: {}  profileIndex: {}\n",
        DateTime::UtcNow().ToString(), log.message, log.stackTrace, log.scene, log.device,
        log.occuredInVersion, log.profileID);
    auto& errors = accountData().logErrors;
    errors.push_back(text);
    // Drops the oldest from the front: a list that has grown to 21 loses one, and a longer one is
    // cut to 20 at once.
    if (errors.size() > errorsKept) errors.erase(errors.begin(), errors.end() - errorsKept);
    // The account has the entry by now, even if writing the local file throws.
    if (Globals::gameConstants().writeErrorsToLocalLogfile)
        Diagnostics::ErrorLog::AppendLine(text + "\n");
}

}  // namespace Tumo::SaveManagment::v2
