#include "game/content/localization/localization_manager.h"
#include "game/content/packs/asset_bundle_manager.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/scenes/scene_id.h"
#include "game/save/account.h"
#include "game/save/analytics_helper.h"
#include "game/save/file_operations.h"
#include "game/save/local_settings.h"
#include "game/save/migration/game_version.h"
#include "game/save/migration/unclaimed_saves.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/records/house_data.h"
#include "game/save/records/map_data.h"
#include "platform/device/device.h"
#include "platform/scene/scenes.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/text/strings.h"
#include "platform/ui/native_dialog.h"
#include "services/analytics/analytics_client.h"
#include "tests/game/save/fake_family.h"
#include "tests/game/save/save_test.h"

namespace {

using Tumo::SaveManagment::v3::Account;
using Tumo::SaveManagment::v3::LocalSettings;
using namespace testing;

constexpr Language language = Language::US_English;
constexpr int bootScene = static_cast<int>(SceneId::Boot);
const std::string defaultUser = "x_default_z_family_user_7";

/// The progress of a word that the book no longer has, as an earlier story left it.
Json Word(const std::string& guid, bool placed) {
    // Neither solved nor tagged, so what a test varies is whether the word had been placed on the
    // map.
    return {{"guid", guid},
            {"finderTag", nullptr},
            {"isSolved", false},
            {"hasBeenPlacedOnMap", placed}};
}

// Counts from the start of the book, not of the chapter. The rebuild test relies on this:
// WordsUpTo(1) is the size of chapter 1, and WordsUpTo(3) is the most stars a rebuilt child can
// have.
int WordsUpTo(int chapter) {
    return BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(chapter, language);
}

class MigrationTest : public SaveTest {
protected:
    // Kept apart from the constructor, because a test that restarts the app has to run the same
    // setup again.
    MigrationTest() { Prepare(); }

    void Prepare() {
        // An empty scene takes the place of the real one under the same build index, so arriving
        // at boot can be seen without running what boot would do.
        Scenes::Remove(bootScene);
        Scenes::Add(bootScene, "BootScene", [] {});
        // Just enough room: with 10 in place of 11, as in the test without room, the migration
        // does not go on.
        Device::EditFacts().space = StorageSpace{11, 100};
        family = FakeFamily::Install();
    }

    /// Its play time is a hundred seconds a star, and tells the children apart. It lacks what
    /// versions before the data format did not write.
    static void AddOldChild(const std::string& id, const std::string& name, int stars) {
        StartChild(language, {.fileId = id, .name = name, .stars = stars});
        EditStored(id, [&](Json& json) {
            json.erase("dataFormatInt");
            json.erase("dataGeneration");
            json["map"].erase("levelsGeneratedSinceBonusLevel");
            json["book"].erase("lastPuzzledWords");
            for (auto& [owner, house] : json["houses"].items()) house.erase("specialPresents");
            // A child with 9 stars has played 900 seconds. A save that moved to another id can
            // thus be recognized by its numbers even where names are shared.
            json["playTime"] = 100 * stars;
            // A marker: a book rebuilt from the stars pays 10 coins a star, so finding 777
            // afterwards shows that the progress was kept and not rebuilt.
            json["game"]["goldCoins"] = 777;
            json.erase("achievements");
            // Leaves a list with its first entry alone, so the migration meets one that is shorter
            // than today's.
            json["curriculum"]["bubbleProgress"] =
                Json::array({json["curriculum"]["bubbleProgress"][0]});
        });
        // The edit changed the file, not the profile in memory. Unloading makes the next reader
        // take the edited file, and leaves nobody playing unless the test calls ChangeProfile.
        SaveManager::UnloadCurrentProfile();
    }

    // Writes the two files that an older version kept beside the profiles. The version is pasted
    // into the JSON without escaping, so it must hold no quotes or backslashes.
    static void AddAccount(const std::string& version) {
        Files::Write(Account::GetAccountFilePath(), R"({"saveGameVersion": ")" + version + "\"}");
        Files::Write(LocalSettings::GetLocalSettingsFilePath(), "{}");
    }

    /// Whether it went on to the boot scene.
    bool Migrate() {
        OpenScene("MigrationScene");
        return GoesOnToBoot();
    }

    // Separate from Migrate so that a test can answer a dialog and go on waiting in the scene that
    // is already open.
    bool GoesOnToBoot() {
        return RunUntil([] { return Scenes::active()->buildIndex == bootScene; }, 0.1);
    }

    /// The record of the saves that no child took, as the preferences hold it.
    static std::vector<std::string> Unclaimed() {
        // A record that was never written reads as an empty list.
        return ReadJson<std::vector<std::string>>(
            Preferences::GetString(UnclaimedSaves::preferenceKey, "[]"));
    }

    std::shared_ptr<FakeFamily> family;
};

TEST_F(MigrationTest, AnOldSaveIsStampedAndTheOldFilesGo) {
    AddOldChild("ada", "Ada", 9);
    AddAccount("6.0.7");
    const auto pack = AssetBundleManager::GetDownloadedAssetBundlePath(Language::French);
    ASSERT_TRUE(FileOperations::WriteAllBytes(pack, "pack"));
    SaveManager::ChangeProfile("ada");
    // Taken after the profile is loaded, so whatever loading writes is already in it and the
    // comparison below covers the migration alone.
    const Json before = Stored("ada");

    ASSERT_TRUE(Migrate());
    // The whole list is compared, so a leftover file would fail the test as surely as a missing
    // one.
    EXPECT_THAT(SaveFiles(), ElementsAre("ada.profile", "ada.profile.lastgood"));
    EXPECT_FALSE(Files::Exists(pack));
    EXPECT_THAT(History(), HasSubstr("DELETED_ACCOUNT : Migrated to v7.0.0"));
    EXPECT_EQ(SaveManager::currentProfile()->dataFormatInt, 1);
    EXPECT_EQ(SaveManager::currentProfile()->dataGeneration, 1);
    // What the old file lacked is added, and nothing else changes.
    for (const auto& change : Json::diff(before, Stored("ada"))) {
        // Json::diff gives a JSON Patch: each entry has a path, such as /book/lastPuzzledWords,
        // and an op. The curriculum is let through because its shortened list is filled up again.
        // Anywhere else but in the achievements and the two stamps, a replace or a remove is a
        // failure.
        const std::string at = change["path"];
        if (at == "/dataFormatInt" || at == "/dataGeneration" || at.starts_with("/curriculum") ||
            at.starts_with("/achievements"))
            continue;
        EXPECT_EQ(change["op"], "add") << at;
    }
}

TEST_F(MigrationTest, WithoutRoomNothingChangesAndItCanBeTriedAgain) {
    AddOldChild("ada", "Ada", 2);
    const std::string before = BytesOf("ada");
    Device::EditFacts().space = StorageSpace{10, 100};
    EXPECT_FALSE(Migrate());
    // Comparing the bytes, not the values, also rules out a rewrite of the file with the same
    // content.
    EXPECT_EQ(BytesOf("ada"), before);

    ExpectError("Not enough storage space, Retrying!");
    RunFor(0.5);
    // The free space is still 10 here, so it is the answer to the dialog, not new room, that lets
    // the scene go on.
    Tap("Neutral");
    EXPECT_TRUE(GoesOnToBoot());
    EXPECT_FALSE(NativeDialog::isShowing());
}

TEST_F(MigrationTest, FilesTakeTheFamilysIdsAndTheChildWhoPlaysStays) {
    // Two saves are called Bo, and two differ only in the case of Ada, but a listed child takes
    // one save at most. So a becomes family-ada and b becomes family-bo, while c and d keep their
    // own ids and progress.
    AddOldChild("a", "Ada", 8);
    AddOldChild("b", "Bo", 9);
    AddOldChild("c", "Bo", 10);
    AddOldChild("d", "ada", 11);
    family->AddChild("family-ada", "Ada");
    family->AddChild("family-bo", "Bo");
    SaveManager::ChangeProfile("a");

    ASSERT_TRUE(Migrate());
    EXPECT_EQ(SaveManager::currentProfile()->fileId, "family-ada");
    EXPECT_THAT(SaveFiles(), SizeIs(8)) << "Each with its last good copy";
    for (const auto& [id, stars] :
         std::map<std::string, int>{{"family-ada", 8}, {"family-bo", 9}, {"c", 10}, {"d", 11}}) {
        // The stars tell which file ended up under an id. By name alone, b could not be told from
        // c.
        EXPECT_EQ(Stored(id)["game"]["starsEarned"], stars);
        EXPECT_EQ(Stored(id)["playTime"], 100 * stars);
        EXPECT_EQ(Stored(id)["dataFormatInt"], 1);
    }
    // Those that no child took are recorded, lest the list take them for children it has lost.
    EXPECT_THAT(Unclaimed(), ElementsAre("c", "d"));
}

TEST_F(MigrationTest, ASaveUnderAListedChildsIdStaysTheirsWhateverNameItHolds) {
    // As a list made from the saves themselves names them, where no other list was found.
    AddOldChild("b", "Bo", 4);
    AddOldChild("c", "Bo", 5);
    // The list calls this child Evie while the save says Eva. The id already matches, so the save
    // stays where it is. Only x, whose id is not listed, is matched by name.
    AddOldChild("e", "Eva", 6);
    AddOldChild("x", "Ada", 7);
    family->AddChild("b", "Bo");
    family->AddChild("c", "Bo");
    family->AddChild("e", "Evie");
    family->AddChild("family-ada", "Ada");
    // The playing child shares the name Bo with b. Were names matched before ids, c could lose its
    // place to b.
    SaveManager::ChangeProfile("c");

    ASSERT_TRUE(Migrate());
    EXPECT_EQ(SaveManager::currentProfile()->fileId, "c");
    for (const auto& [id, stars] :
         std::map<std::string, int>{{"b", 4}, {"c", 5}, {"e", 6}, {"family-ada", 7}}) {
        EXPECT_EQ(Stored(id)["game"]["starsEarned"], stars) << id;
        EXPECT_EQ(Stored(id)["dataFormatInt"], 1) << id;
    }
    EXPECT_FALSE(Profile::ProfileExsists("x")) << "Moved to Ada's id, by her name";
    EXPECT_THAT(Unclaimed(), IsEmpty());
}

/// What the record of the saves that no child took held in the preferences and in their spare
/// before the migration, and what it holds after.
struct UnclaimedRecord {
    const char* what;
    // Both are raw text, so they can hold broken JSON. An empty main means that nothing is written
    // to the preferences at all, and the spare is then not used either.
    std::string main;
    std::string spare;
    std::vector<std::string> after;
};

TEST_F(MigrationTest, TheSavesThatNoChildTookAreAddedToTheirRecordOnce) {
    ExpectError("cannot be read");
    // In each case a goes to Ada, while c and d are left over. Ids already recorded keep their
    // order and are not repeated: ["d","x"] becomes d, x, c. When the main text is unusable the
    // spare is taken, so ["x"] becomes x, c, d. When both are damaged the record starts from
    // nothing and holds c, d.
    const UnclaimedRecord cases[]{
        {"none", "", "", {"c", "d"}},
        {"one begun before a kill", R"(["d","x"])", R"(["d","x"])", {"d", "x", "c"}},
        {"a damaged one", R"(["x")", R"(["x"])", {"x", "c", "d"}},
        {"one that holds no ids", R"({"x":1})", R"(["x"])", {"x", "c", "d"}},
        {"one that is no list of texts", R"([7])", R"(["x"])", {"x", "c", "d"}},
        {"a damaged one with a damaged spare", R"(["x")", R"(["x")", {"c", "d"}},
        // Read as U+FFFD, it would name a save that is not there, and leave x's to the list.
        {"one whose id is not UTF-8", "[\"d\",\"x\xFF\"]", R"(["d","x"])", {"d", "x", "c"}},
    };
    int device = 0;
    for (const UnclaimedRecord& record : cases) {
        SCOPED_TRACE(record.what);
        // Each case gets a folder of its own, set before the app starts, so that no saves or
        // preferences carry over from the case before.
        commandLine.runtime.dataDir = temporaryFolder() / ("device" + std::to_string(device++));
        StartApp();
        if (!record.main.empty()) {
            // The spare as it was written with the file, and then the file as it was left.
            Preferences::SetString(UnclaimedSaves::preferenceKey, record.spare);
            ASSERT_TRUE(Preferences::Save());
            const Files::Path file = Folders::platform() / "preferences.json";
            Json values = ParseJson(Files::ReadBytes(file));
            // Edited in the file itself, past the preferences, so that the main text changes while
            // the spare keeps what was saved above.
            values[UnclaimedSaves::preferenceKey] = record.main;
            // What is not UTF-8 goes to the file as it is, where writing JSON would replace it.
            Files::Write(file, Strings::Replace(WriteJson(values), "\uFFFD", "\xFF"));
            // The preferences must be read again from the edited file; otherwise the migration
            // would see the values still in memory.
            StartApp();
        }
        // The constructor's setup belongs to the app before StartApp, so it is repeated for the
        // one that runs now.
        Prepare();
        AddOldChild("a", "Ada", 1);
        AddOldChild("c", "Bo", 2);
        AddOldChild("d", "ada", 3);
        family->AddChild("family-ada", "Ada");

        ASSERT_TRUE(Migrate());
        EXPECT_THAT(Unclaimed(), ElementsAreArray(record.after));
        // Reading again after a restart shows that the record reached the disk and was not just
        // held in memory.
        StartApp();
        EXPECT_THAT(Unclaimed(), ElementsAreArray(record.after)) << "At the next start";
    }
}

TEST_F(MigrationTest, WithNobodyPlayingTheLastOneMovedIsLoaded) {
    AddOldChild("a", "Ada", 1);
    AddOldChild("b", "Bo", 2);
    // Bo is listed first but is moved last: the moves follow the saves, a and then b, not the
    // family's list. Were it the other way round, Ada would be loaded.
    family->AddChild("family-bo", "Bo");
    family->AddChild("family-ada", "Ada");
    ASSERT_TRUE(Migrate());
    EXPECT_EQ(SaveManager::currentProfile()->fileId, "family-bo");
}

TEST_F(MigrationTest, TheDefaultUserBecomesAutoOnce) {
    AddOldChild(defaultUser, "Guest", 8);
    // This id begins with the default user's whole id. It must not be taken for it, so the id has
    // to be compared in full and not by its beginning.
    AddOldChild(defaultUser + "7", "Other", 9);
    SaveManager::ChangeProfile(defaultUser);

    ASSERT_TRUE(Migrate());
    const auto child = SaveManager::currentProfile();
    EXPECT_EQ(child->fileId, "auto");
    // The name Guest is dropped along with the old id, while the play time of 8 times 100 seconds
    // stays.
    EXPECT_EQ(child->name, "");
    EXPECT_EQ(child->dataFormatInt, 1);
    EXPECT_EQ(child->playTime(), 800);
    EXPECT_THAT(SaveFiles(),
                ElementsAre("auto.profile", "auto.profile.lastgood", defaultUser + "7.profile",
                            defaultUser + "7.profile.lastgood"));
    EXPECT_EQ(Stored(defaultUser + "7")["dataFormatInt"], 1);
}

TEST_F(MigrationTest, LostWordsAreGivenAndBonusLevelsBegin) {
    // The same number as the child's 8 stars, so the child stands just at the minimum. The counter
    // that AddOldChild erased then comes back as 10.
    Globals::bonusWorldSettings().minimumNumberOfLevelsCompleted = 8;
    AddOldChild("ada", "Ada", 8);
    AddAccount("6.0.6");
    EditStored("ada", [](Json& json) {
        Json& words = json["book"]["bookProgress"];
        // Eight stars solve the words 0 to 7, so 8 and 9 are the first two unsolved ones. Both are
        // marked as placed, but only 9 gets a mission that carries it. That makes 8 a lost word,
        // to be given as solved, while 9 can still be found and must stay unsolved.
        words[8]["hasBeenPlacedOnMap"] = words[9]["hasBeenPlacedOnMap"] = true;
        json["map"]["missionsOnMap"]["world_1"][0]["keywordsGUIDS"].push_back(words[9]["guid"]);
        // One unknown word among known ones does not make it the book of an earlier story. The
        // next test's book, which holds unknown words alone, is rebuilt.
        words.push_back(Word("gone", true));
    });
    // Analytics is started and watched before the migration, since the event is sent while that
    // runs.
    Tumo::AnalyticsManagement::AnalyticsHelper::InitAnalytics();
    std::vector<AnalyticsClient::Record> events;
    AnalyticsClient::instance().onEvent.Subscribe(
        AppLifetime(), [&](const AnalyticsClient::Record& event) { events.push_back(event); });

    ASSERT_TRUE(Migrate());
    const auto child = SaveManager::ReadProfile("ada");
    EXPECT_TRUE(child->book.bookProgress[8]->isSolved());
    EXPECT_NE(child->book.bookProgress[8]->finderTag(), "");
    EXPECT_FALSE(child->book.bookProgress[9]->isSolved());
    EXPECT_EQ(child->map.levelsGeneratedSinceBonusLevel, 10);
    EXPECT_EQ(child->game.goldCoins, 777) << "The story has not changed";
    ASSERT_THAT(events,
                ElementsAre(Field(&AnalyticsClient::Record::name, "FixedMissingWordInBook")));
    // A comma follows each guid, the last one too. The word "gone" is not listed, although it is
    // marked as placed and no mission was given it.
    EXPECT_EQ(events[0].properties.At("missing_guids"), child->book.bookProgress[8]->guid() + ",");
}

TEST_F(MigrationTest, TheBookOfAnEarlierStoryIsRebuiltFromTheStars) {
    const int chapter1 = WordsUpTo(1);
    // Stars before and after. A negative count becomes 0, and one beyond the book becomes the
    // words of all three chapters. A count one short of the end of chapter 1 is raised to the full
    // chapter, while 3 and one past the chapter stay as they are.
    const std::map<int, int> starsAfter{{-4, 0},
                                        {3, 3},
                                        {chapter1 - 1, chapter1},
                                        {chapter1 + 1, chapter1 + 1},
                                        {9999, WordsUpTo(3)}};
    for (const auto& [before, after] : starsAfter) {
        // The star count serves as the id, so each save can be found again below. The name is
        // empty and no family child is added, so no save changes its id.
        AddOldChild(std::to_string(before), "", 1);
        EditStored(std::to_string(before), [&](Json& json) {
            json["game"]["starsEarned"] = before;
            json["book"]["bookProgress"] = Json::array({Word("gone", true), Word("too", false)});
        });
    }
    ASSERT_TRUE(Migrate());

    for (const auto& [before, stars] : starsAfter) {
        SCOPED_TRACE(before);
        const auto child = SaveManager::ReadProfile(std::to_string(before));
        const auto& words = child->book.bookProgress;
        EXPECT_EQ(child->game.starsEarned, stars);
        EXPECT_EQ(std::ranges::count_if(words, &BookProgress::isSolved), stars);
        EXPECT_EQ(std::ranges::count_if(words, &BookProgress::hasBeenPlacedOnMap), stars);
        // Index 1 is the second chapter. It opens with the first star beyond chapter 1, so a count
        // of exactly chapter1 leaves it closed.
        EXPECT_EQ(child->book.chaptersOpened[1], stars > chapter1);
        const auto& completed = child->map.missionsCompletedInEachWorld;
        // The first world fills up before the next one gets anything: chapter1 + 1 stars give
        // chapter1 missions there and one in the worlds after it.
        EXPECT_EQ(completed[0], std::min(stars, chapter1));
        EXPECT_EQ(completed[0] + completed[1] + completed[2], stars);
        const auto& tutorial = child->map.missionsOnMap.tutorial;
        // The tutorial has at most seven missions, each carrying one word in book order. Three
        // stars rebuild three of them, and none are rebuilt for the child that had -4.
        ASSERT_EQ(tutorial.size(), std::min(stars, 7));
        for (std::size_t i = 0; i < tutorial.size(); i++) {
            EXPECT_TRUE(tutorial[i].complete);
            EXPECT_THAT(tutorial[i].keywordsGUIDS, ElementsAre(words[i]->guid()));
        }
    }
    const auto finished = SaveManager::ReadProfile("9999");
    // The 777 coins of the old save are replaced, not added to.
    EXPECT_EQ(finished->game.goldCoins, 10 * WordsUpTo(3));
    EXPECT_GT(finished->houses.GetNumberOfHousesUnlocked(),
              SaveManager::ReadProfile("-4")->houses.GetNumberOfHousesUnlocked());
}

TEST_F(MigrationTest, OnlyTheStampIsLeftOnceAProfileHasAFormat) {
    AddOldChild("a", "Ada", 2);
    StartChild(language, {.fileId = "new"});
    const std::string untouched = BytesOf("new");
    family->AddChild("family-ada", "Ada");
    ASSERT_TRUE(Migrate());
    // Ada is listed, yet her save is still found under "a". Once one profile has a format, ids are
    // no longer given out; an old save beside it is just stamped where it lies.
    EXPECT_EQ(Stored("a")["dataFormatInt"], 1);
    EXPECT_EQ(BytesOf("new"), untouched);
}

class MigrationFaultTest : public MigrationTest, public WithParamInterface<FileFault> {};

// Each round starts from the same files and fails the nth operation on the save folder, with n
// growing by one. Whichever operation fails, the children must come out whole, if not in that
// attempt then in the next.
TEST_P(MigrationFaultTest, NoFailedFileOperationLosesAChild) {
    // A short write seems to succeed and is noticed later by its checksum, so this fault is
    // applied to writes alone. A full disk is tried on every kind of operation.
    const bool onlyWrites = GetParam() == FileFault::Short;
    ExpectError(onlyWrites ? "checksums not matching" : "Cannot ");
    if (!onlyWrites) ExpectError("Profile not found!");
    ExpectError("The migration could not");
    ExpectError("The last good copy");
    AddOldChild("a", "Ada", 3);
    AddOldChild(defaultUser, "Guest", 9);
    family->AddChild("family-ada", "Ada");
    AddAccount("6.0.0");
    std::map<std::filesystem::path, std::string> oldFiles;
    for (const auto& file : Files::List(SaveManager::GetSavePath()))
        oldFiles[file] = Files::ReadBytes(file);

    for (int n = 1;; n++) {
        SCOPED_TRACE(fmt::format("operation {}", n));
        FileOperations::DeleteAllFilesInDirectory(SaveManager::GetSavePath());
        for (const auto& [file, bytes] : oldFiles) Files::Write(file, bytes);
        // Loaded before the faults are set, so its own file operations are neither counted nor
        // failed.
        ASSERT_TRUE(SaveManager::ChangeProfile("a"));
        // A dialog left by the round before would otherwise satisfy the check that this round
        // shows one.
        NativeDialog::Dismiss();

        int count = 0;
        FileFaults::Set([&](const FileOperation& operation) {
            if (onlyWrites && operation.kind != FileOperation::Kind::Write) return FileFault::None;
            const bool ofTheSaves =
                operation.path.string().starts_with(SaveManager::GetSavePath().string());
            // The count goes up only for operations inside the save folder. With n at 3, two of
            // them pass, the third fails and later ones work again, so it is a single fault and
            // not a broken disk.
            return ofTheSaves && ++count == n ? GetParam() : FileFault::None;
        });
        const bool succeeded = Migrate();
        FileFaults::Clear();

        if (!succeeded) {
            ASSERT_TRUE(NativeDialog::isShowing());
            EXPECT_EQ(NativeDialog::current()->title,
                      LocalizationManager::GetTranslation("Generic.Alert.Migration.Failed"));
            // A format of 0 counts as not stamped. Until every profile that can be read has its
            // stamp, the old account and settings files must both still be there.
            const bool allStamped =
                std::ranges::all_of(SaveManager::ReadAllProfiles(), &Profile::dataFormatInt);
            EXPECT_TRUE(allStamped || (Account::Exists() && LocalSettings::Exists()));
            ASSERT_TRUE(Migrate()) << "The next launch";
        }
        // The result is the same for every n: Ada's save under the family's id, the default user's
        // under auto, and the progress of both untouched.
        for (const auto& [id, stars] : std::map<std::string, int>{{"family-ada", 3}, {"auto", 9}}) {
            const auto child = SaveManager::ReadProfile(id);
            ASSERT_TRUE(child) << id;
            EXPECT_EQ(child->dataFormatInt, 1);
            EXPECT_EQ(child->game.goldCoins, 777);
            EXPECT_EQ(child->playTime(), 100 * stars);
            EXPECT_EQ(std::ranges::count_if(child->book.bookProgress, &BookProgress::isSolved),
                      stars);
        }
        // Fewer than n operations took place, so no fault was raised in this round and every
        // earlier position has been tried. This is the loop's normal way out.
        if (count < n) break;
    }
}

// The fault's name becomes the end of the test's name, so a failure report says which fault it
// was.
INSTANTIATE_TEST_SUITE_P(Faults, MigrationFaultTest, Values(FileFault::DiskFull, FileFault::Short),
                         [](const auto& info) { return EnumName(info.param); });

TEST(GameVersionTest, ComparesByTheNumberItsPartsSpell) {
    // Each part after the first is written with at least two digits and the whole is read as one
    // number: 7.10.3 gives 7, 10, 03 and so 71003, and a fourth part adds two digits more. Too few
    // parts, or parts that are not plain numbers, give -1. So do six parts, which would spell
    // 60000000000, more than an int holds.
    for (const auto& [text, number] : std::map<std::string, int>{{"6.0.7", 60007},
                                                                 {"7.10.3", 71003},
                                                                 {"6.100.0", 610000},
                                                                 {"6.0.7.1", 6000701},
                                                                 {"6.0", -1},
                                                                 {"", -1},
                                                                 {"6.x.1", -1},
                                                                 {"-1.-1.-1", -1},
                                                                 {"6.0.0.0.0.0", -1}}) {
        EXPECT_EQ(GameVersion(text).GetVersionInt(), number) << text;
    }
    // A text that gives no number counts as older even than the default version, which itself
    // prints as three times -1.
    EXPECT_TRUE(GameVersion("6.0").IsOlderThan(GameVersion()));
    EXPECT_EQ(GameVersion().ToString(), "-1.-1.-1");
}

}  // namespace
