#pragma once

#include <memory>
#include <string_view>

#include "game/save/legacy/save_collection.h"

namespace Tumo::Diagnostics {
struct Log;
}

namespace Tumo::SaveManagment::v2 {

/// Keeps the legacy save, which it reads on first use. Play has no use for it any more, but the
/// clearing of all data must still remove it from old devices.
class SaveManager final {
public:
    static AccountData& accountData();
    static SaveGame currentSaveGame() { return accountData().currentProfile; }
    /// The report's lists are updated through this.
    static ProfileData& currentProfile();

    static bool SaveGameExists();
    static bool SaveToDisk(std::string_view reason);
    static void DeleteAccount();
    /// Unless it is skipped, the account's preferences are first copied to a file.
    static void DeleteAllData(bool skipBackup);

    /// Collected, but not yet added to the slot.
    static int& tempGold();
    static void WriteTempGoldToSaveData();
    static void AddGoldDirectly(int amount);

    static int GetPlaytimeInMinutesFromPreferences();
    static int GetNumberOfChaptersOpened();
    /// Both throw ArgumentError if there is none.
    static std::shared_ptr<BookProgress> GetBookProgressByGUID(std::string_view guid);
    static std::shared_ptr<BookProgress> GetPostBookProgressByGUID(std::string_view guid);
    static int FindUnplacedBookWordsCount();

    /// Keeps the latest errors and exceptions in the account.
    static void AddLogError(const Diagnostics::Log& log);
};

}  // namespace Tumo::SaveManagment::v2
