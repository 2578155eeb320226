/*
 * Checks the older save format through its own manager, here called Legacy. The fixture writes a
 * small save file before each test, and the tests then read it, change it, log errors into it or
 * delete it. The last test works on PersistentData alone, building it from a table with missing
 * values.
 */
#include "game/foundation/config/globals.h"
#include "game/save/errors/error_log.h"
#include "game/save/errors/log_record.h"
#include "game/save/legacy/legacy_save_manager.h"
#include "game/save/legacy/persistent_data.h"
#include "platform/storage/preferences.h"
#include "tests/game/save/save_test.h"

namespace {

using Legacy = Tumo::SaveManagment::v2::SaveManager;
using Tumo::SaveManagment::v2::SaveCollection;
using namespace testing;

class LegacyTest : public SaveTest {
protected:
    LegacyTest() {
        // Slot 1 is the current profile, so the tests below read and change its values.
        Files::Write(SaveCollection::GetSaveFilePath(), R"({"accountData": {"currentProfile": 1},
            "profileData": [{}, {"profileIndex": 1, "goldCoins": 4, "playTime": 130,
                                 "bookProgress": [{"guid": "a"}, {"guid": "b", "hasBeenPlacedOnMap": true}]}]})");
    }
};

TEST_F(LegacyTest, TheOldFileIsReadChangedAndWritten) {
    // 130 seconds count as 2 whole minutes. Word "a" has no placement flag and therefore counts as
    // unplaced.
    EXPECT_EQ(Legacy::GetPlaytimeInMinutesFromPreferences(), 2);
    EXPECT_EQ(Legacy::FindUnplacedBookWordsCount(), 1);
    EXPECT_THROW(Legacy::GetBookProgressByGUID("c"), ArgumentError);
    Legacy::tempGold() = 10;
    Legacy::WriteTempGoldToSaveData();
    Legacy::AddGoldDirectly(-3);
    ASSERT_TRUE(Legacy::SaveToDisk("WHY"));

    const Json slots = ParseJson(Files::ReadText(SaveCollection::GetSaveFilePath()))["profileData"];
    ASSERT_EQ(slots.size(), 5);
    // The file began with 4 coins: 4 + 10 - 3 = 11. The total acquired counts the 10 gained and
    // ignores the loss. The two slots in the file have been filled up to five.
    EXPECT_EQ(slots[1]["goldCoins"], 11);
    EXPECT_EQ(slots[1]["totalNumberOfGoldAquired"], 10);
    EXPECT_EQ(slots[4]["profileIndex"], 4);
}

TEST_F(LegacyTest, ErrorsAreKeptUpToALimitAndTheirFilesTakeTurns) {
    Globals::gameConstants().writeErrorsToLocalLogfile = true;
    // The first log file is already at its size limit, so the errors have to move on to the second
    // one.
    Files::Write(SaveManager::GetSavePath() / "error1.log",
                 std::string(Tumo::Diagnostics::ErrorLog::errorLogMaxSize, '.'));
    for (int i = 1; i <= 25; i++) {
        Legacy::AddLogError({.message = fmt::format("error {}", i), .type = LogKind::Error});
        Legacy::AddLogError({.message = "warning", .type = LogKind::Warning});
    }
    // Of 25 errors the newest 20 stay, which makes error 6 the oldest; the warnings are not kept.
    // The line break in the patterns stops "error 1" from matching errors 10 to 19.
    ASSERT_THAT(Legacy::accountData().logErrors, SizeIs(20));
    EXPECT_THAT(Legacy::accountData().logErrors[0], HasSubstr("error 6\n"));
    EXPECT_THAT(Files::ReadText(SaveManager::GetSavePath() / "error2.log"),
                AllOf(HasSubstr("error 2\n"), Not(HasSubstr("error 1\n"))));
}

TEST_F(LegacyTest, DeletingBacksUpThePreferencesUnlessToldNotTo) {
    Preferences::SetString("profileName_2", "Ada");
    Preferences::SetString("authToken", "secret");
    Legacy::DeleteAllData(true);
    EXPECT_THAT(SaveFiles(), IsEmpty());
    EXPECT_EQ(Preferences::GetString("authToken"), "");
    Legacy::DeleteAllData(false);
    // The name is still there after the first deletion, which emptied authToken but kept the
    // profile's name.
    EXPECT_THAT(Files::ReadText(SaveManager::GetSavePath() / "playerPrefsBackup.json"),
                HasSubstr(R"("profileInitalized_2":0,"profileName_2":"Ada",)"));
}

TEST_F(LegacyTest, TheOldestTablesAreFilledFromTheDefaults) {
    Json table = PersistentData().GetDataAsHashtable();
    EXPECT_EQ(table.size(), 55);
    // A missing value at the top level gets its default and a log line, while values that are
    // present are kept.
    table.erase("playerBirthYear");
    table["starsEarned"] = 4;
    const PersistentData data(table);
    EXPECT_EQ(data.starsEarned, 4);
    EXPECT_EQ(data.playerBirthYear, -1);
    EXPECT_TRUE(Logged("Uninitalized Value Found: playerBirthYear"));
    for (const auto& [chapter, words] : std::map<int, int>{{0, 84}, {1, 105}, {2, 41}}) {
        EXPECT_EQ(
            std::ranges::count(data.hiddenBookWordEntries, chapter, &BookWordEntry::chapterIndex),
            words);
    }

    // Inside a word entry there is no such fallback, so one missing field makes the whole table
    // fail.
    table["hiddenBookWordEntries"][0].erase("wordIndex");
    EXPECT_THROW(PersistentData{table}, FormatError);
}

}  // namespace
