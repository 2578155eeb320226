/*
 * Reads and writes the legacy save as one JSON text. The Describe methods name the fields for both
 * directions, so a renamed key cuts off saves already on disk. LoadFromDisk hands the file's text
 * to LoadJson, which replaces the whole collection, and SaveToDisk writes what GetJson gives. Play
 * time is the exception: it lives in a preference for each slot, and describing a profile carries
 * it between there and the JSON.
 */
#include "game/save/legacy/save_collection.h"

#include "game/foundation/current_language.h"
#include "game/foundation/scenes/scene_manager.h"
#include "game/save/file_operations.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/scene/scenes.h"
#include "platform/storage/json.h"
#include "platform/storage/preferences.h"

namespace Tumo::SaveManagment::v2 {

// A new account counts the running app as its first installation, until reading a save replaces
// the value.
AccountData::AccountData() : firstInstalledVersion(Device::app().version) {}

void AccountData::Describe(JsonFields& f) {
    f("accountID", accountID);
    f("clientToken", clientToken);
    f("tokenLastVerified", tokenLastVerified);
    f("email", email);
    f("registrationCompleted", registrationCompleted);
    f("accountType", accountType);
    f("approvesReports", approvesReports);
    f("approvesCloudSaving", approvesCloudSaving);
    f("approvesToImproveGame", approvesToImproveGame);
    f("approvesNewsletter", approvesNewsletter);
    f("currentProfile", currentProfile);
    f("firstInstalledVersion", firstInstalledVersion);
    f("saveGameVersion", saveGameVersion);
    f("needsToUpdateServer", needsToUpdateServer);
    f.WrittenOnly("gameVersion", [] { return Device::app().version; });
    f("logErrors", logErrors);
}

ProfileData::ProfileData() : language(DefaultLanguage()) {}

int ProfileData::playTime() const {
    // The key depends on the index alone, so copies of a record share one play time.
    return Preferences::GetInt(Profile::PlayTimeKey(std::to_string(profileIndex)));
}

void ProfileData::SetPlayTime(int seconds) {
    Preferences::SetInt(Profile::PlayTimeKey(std::to_string(profileIndex)), seconds);
}

void ProfileData::Describe(JsonFields& f) {
    // Stays ahead of playTime below: when reading, the preference's key is built from the index
    // that was just read.
    f("profileIndex", profileIndex);
    f("language", language);
    f("profileID", profileID);
    f("name", name);
    f("birthYear", birthYear);
    f("hasEscapedCage", hasEscapedCage);
    f("profileInitalized", profileInitalized);
    f("needsToUpdateServer", needsToUpdateServer);
    f("goldCoins", goldCoins);
    f("totalNumberOfGoldAquired", totalNumberOfGoldAquired);
    f("starsEarned", starsEarned);
    f("trophyGivenToTroll", trophyGivenToTroll);
    f("wordsOnMap", wordsOnMap);
    f("missionsOnMap", missionsOnMap);
    f("houseProgress", houseProgress);
    f("photoPaths", photoPaths);
    f("chaptersOpened", chaptersOpened);
    f.WithoutNulls("bookProgress", bookProgress);
    f("numberOfLocksOpenedSuccessfully", numberOfLocksOpenedSuccessfully);
    f("foundVowels", foundVowels);
    f("crystalConsonantsFound", crystalConsonantsFound);
    f.WithoutNulls("postBookProgress", postBookProgress);
    f("postBookWords", postBookWords);
    f("missionsCompletedInEachWorld", missionsCompletedInEachWorld);
    f("stickerSlotContent", stickerSlotContent);
    f("letterLockProgress", letterLockProgress);
    f("padlockProgress", padlockProgress);
    f("bubbleProgress", bubbleProgress);
    DescribeReportLists(f);
    f("hasCrackedTheReadingCode", hasCrackedTheReadingCode);
    f("minutesPlayedWhenReadingCodeWasCracked", minutesPlayedWhenReadingCodeWasCracked);
    // The local carries the value both ways. When writing, it holds the preference's seconds; when
    // reading, f may replace it, and it is then stored, even if the record itself is later thrown
    // away.
    int seconds = playTime();
    f("playTime", seconds);
    if (f.isReading()) SetPlayTime(seconds);
}

SaveCollection::SaveCollection() {
    // Without this all the slots would have index 0 and share one play time.
    for (int slot = 0; slot < numberOfProfiles; slot++) profileData_[slot].profileIndex = slot;
}

ProfileData& SaveCollection::GetSaveData(SaveGame slot) {
    // The enumerators run from 0 to 4, just like the array, so this check also keeps the index in
    // bounds.
    if (!IsEnumerator(slot)) throw FormatError("The legacy save has no slot " + EnumName(slot));
    return profileData_[static_cast<int>(slot)];
}

std::string SaveCollection::GetJson() const {
    return WriteJson(*this);
}

// The text is read into a new collection first, so a FormatError leaves the present one as it was.
void SaveCollection::LoadJson(std::string_view json) {
    *this = ReadJson<SaveCollection>(json);
}

bool SaveCollection::LoadFromDisk() {
    if (FileOperations::Exists(GetSaveFilePath())) {
        LoadJson(FileOperations::ReadAllText(GetSaveFilePath()));
        return true;
    }
    Log::Info("Save not found. starting fresh.");
    // If either scene is loaded, the game is still starting up, and loading the boot scene would
    // interrupt it.
    if (!Scenes::FindLoaded("Introduction_3") && !Scenes::FindLoaded("BootScene")) {
        Log::Info("Savegame missing or registration not completed!");
        SceneManagement::SceneManager::LoadScene(SceneId::Boot, false);
    }
    return false;
}

bool SaveCollection::SaveToDisk() const {
    return FileOperations::WriteAllBytes(GetSaveFilePath(), GetJson());
}

std::filesystem::path SaveCollection::GetSaveFilePath() {
    return v3::SaveManager::GetSavePath() / "save.tumo";
}

void SaveCollection::Describe(JsonFields& f) {
    f("accountData", accountData_);
    f("profileData", profileData_);
}

}  // namespace Tumo::SaveManagment::v2
