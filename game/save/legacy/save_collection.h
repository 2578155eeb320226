#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/account.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/records/book_data.h"
#include "game/save/records/house_progress.h"
#include "game/save/records/map_data.h"

/// A profile's slot in the legacy save.
enum class SaveGame { Profile_1, Profile_2, Profile_3, Profile_4, Profile_5 };

namespace Tumo::SaveManagment::v2 {

/// The device's account in the legacy save.
struct AccountData {
    AccountData();

    std::string accountID = "N/A";
    std::string clientToken = "N/A";
    std::string tokenLastVerified = "N/A";
    std::optional<std::string> email;
    bool registrationCompleted = false;
    AccountType accountType = AccountType::NotSet;
    bool approvesReports = true;
    bool approvesCloudSaving = true;
    bool approvesToImproveGame = true;
    bool approvesNewsletter = true;
    SaveGame currentProfile = SaveGame::Profile_1;
    std::string firstInstalledVersion;
    std::string saveGameVersion = "-1.-1.-1";
    bool needsToUpdateServer = false;
    /// The latest errors, the oldest first.
    std::vector<std::string> logErrors;

    bool IsRegistered() const {
        return accountType == AccountType::Registered || registrationCompleted;
    }
    bool IsAnonymous() const { return accountType == AccountType::Anonymous; }

    void Describe(JsonFields& f);
};

/// One child in the legacy save.
struct ProfileData : ReportLists {
    ProfileData();

    int profileIndex = 0;
    Language language;
    std::string profileID = "N/A";
    std::string name;
    int birthYear = 0;
    bool hasEscapedCage = false;
    bool profileInitalized = false;
    bool needsToUpdateServer = false;
    int goldCoins = 0;
    int totalNumberOfGoldAquired = 0;
    int starsEarned = 0;
    bool trophyGivenToTroll = false;
    std::vector<MapWord> wordsOnMap;
    MissionsOnMap missionsOnMap;
    std::array<HouseProgress, 9> houseProgress;
    std::vector<std::string> photoPaths;
    std::array<bool, BookData::chapterCount> chaptersOpened{true, false, false};
    BookData::ProgressList bookProgress;
    int numberOfLocksOpenedSuccessfully = 0;
    std::vector<std::string> foundVowels{"o"};
    std::vector<std::string> crystalConsonantsFound;
    BookData::ProgressList postBookProgress;
    decltype(BookData::postBookWords) postBookWords;
    std::array<int, 3> missionsCompletedInEachWorld{};
    BookData::StickerSlots stickerSlotContent = BookData::NewStickerSlots();
    LetterLockProgress letterLockProgress;
    PlateLockProgress padlockProgress;
    std::vector<BubblePair> bubbleProgress;
    bool hasCrackedTheReadingCode = false;
    int minutesPlayedWhenReadingCodeWasCracked = 0;

    /// Seconds, kept in a preference of the slot's number. Reading the record sets it.
    int playTime() const;
    void SetPlayTime(int seconds);

    void Describe(JsonFields& f);
};

/// The legacy save: one file for the whole device, with an account and five slots for children.
class SaveCollection final {
public:
    static constexpr int numberOfProfiles = 5;

    SaveCollection();

    AccountData& GetAccountData() { return accountData_; }
    /// Throws FormatError if there is no such slot.
    ProfileData& GetSaveData(SaveGame slot);

    std::string GetJson() const;
    /// Throws FormatError.
    void LoadJson(std::string_view json);
    /// Without a file it gives false, and sends a game that has begun back to the boot scene.
    bool LoadFromDisk();
    bool SaveToDisk() const;
    static std::filesystem::path GetSaveFilePath();

    void Describe(JsonFields& f);

private:
    AccountData accountData_;
    std::array<ProfileData, numberOfProfiles> profileData_;
};

}  // namespace Tumo::SaveManagment::v2
