#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/save/profile_info.h"
#include "game/save/simple_date.h"
#include "platform/calendar/date_time.h"
#include "platform/core/ordered_map.h"

enum class AccountType { NotSet, Registered, Anonymous, Zevrin };

namespace Tumo::SaveManagment::v3 {

/// The device's account as versions before 7 kept it. The migration reads it, and then deletes it.
class Account final {
public:
    std::string tumoCloudAccountId;
    std::string clientToken;
    std::string tokenLastVerified;
    std::optional<std::string> email;
    AccountType accountType = AccountType::NotSet;
    std::optional<ProfileInfo> currentProfile;
    OrderedMap<std::string, ProfileInfo> profiles;
    bool approvesReports = false;
    bool approvesCloudSaving = false;
    bool approvesToImproveGame = false;
    bool approvesNewsletter = false;
    bool approvesConversionTracking = false;
    std::string firstInstalledVersion;
    /// Tells the migration which of its steps the profiles need.
    std::optional<std::string> saveGameVersion;
    int progressVersion = 0;
    /// In DateTime's ticks, UTC.
    std::int64_t lastUpdatedLocally = 0;
    bool needsToUpdateServer = false;
    bool needsToUpdateAzure = false;
    SimpleDate creationDate = SimpleDate::Today();
    DateTime lastWriteTime;

    /// Read on first use; ask Exists first. Null, with an error in the log, if the file is damaged.
    static std::shared_ptr<Account> account();
    static bool Exists();
    static std::filesystem::path GetAccountFilePath();
    /// It is not saved.
    static void CreateNewAccount(std::string_view reason);
    static void Delete(std::string_view reason);
    /// Also lets go of the mission and the language pack.
    static void DeleteAccount(std::string_view reason);

    bool Save() const;
    void SetNeedsToUpdateAzureFlag();
    std::string ToJson() const;
    std::string ToBytes() const { return ToJson(); }
    void Describe(JsonFields& f);
};

}  // namespace Tumo::SaveManagment::v3
