/*
 * Damages, swaps and removes save files on disk, starts the app again and checks which save is
 * then played, what is left in the folder and what the parent is told. A child has two files, the
 * profile and its last good copy, and one that cannot be used is moved to a numbered .damaged name
 * beside them. The usual course is StartChild, a change through Files, StartApp and then
 * ChangeProfile. SaveNotices::Take empties what it answers for, so a second call checks that
 * nothing else waits. Serious log entries must be announced with ExpectError, so a test without
 * one also checks that its case logs none.
 */
#include <map>

#include "game/content/packs/asset_bundle_manager.h"
#include "game/foundation/event_helper.h"
#include "game/save/account.h"
#include "game/save/file_operations.h"
#include "game/save/legacy/legacy_save_manager.h"
#include "game/save/local_settings.h"
#include "game/save/save_notices.h"
#include "platform/storage/preferences.h"
#include "tests/game/save/save_test.h"

namespace {

using SaveManagerTest = SaveTest;
using Tumo::SaveManagment::v3::Account;
using Tumo::SaveManagment::v3::LocalSettings;
using namespace testing;

// The extension is matched with its case: b.PROFILE is no profile, so b is not listed and cannot
// be switched to, and the current child stays.
TEST_F(SaveManagerTest, ListsOnlyProfileFilesAndSwitchesOnlyToThem) {
    StartChild(Language::Norwegian, {.fileId = "a"});
    Files::Copy(PathOf("a"), SaveManager::GetSavePath() / "b.PROFILE");
    Files::Write(SaveManager::GetSavePath() / "c.txt", "");
    EXPECT_THAT(SaveManager::profilesOnDisk(),
                ElementsAre(Pair("a", Field(&ProfileInfo::language, Language::Norwegian))));

    std::vector<std::string> loaded;
    // Subscribed after StartChild, so the load that it causes is not counted. The refused switch
    // to b must add nothing either.
    Tamrion::Helpers::EventHelper::onProfileLoaded.Subscribe(
        AppLifetime(), [&](const std::string& id) { loaded.push_back(id); });
    ExpectError("Profile not found!");
    EXPECT_FALSE(SaveManager::ChangeProfile("b"));
    EXPECT_EQ(SaveManager::currentProfile()->fileId, "a");
    EXPECT_TRUE(SaveManager::ChangeProfile("a"));
    EXPECT_THAT(loaded, ElementsAre("a"));
}

TEST_F(SaveManagerTest, ADamagedFileIsKeptAsideAndItsLastGoodCopyTakesItsPlace) {
    ExpectError("Error: Profile Could Not Load!");
    ExpectError("Profile json is null or empty!");
    ExpectError("The damaged profile is kept");
    StartChild(Language::US_English, {.fileId = "ada", .stars = 3});
    StartChild(Language::US_English, {.fileId = "bo"});
    const std::string sound = BytesOf("ada");
    std::string flipped = sound;
    // A single flipped bit, in a file of unchanged length, has to be noticed just as a file cut in
    // half, filled with zeros or left empty.
    flipped[flipped.size() / 3] ^= 0x40;
    for (const std::string& damaged : {flipped, sound.substr(0, sound.size() / 2),
                                       std::string(sound.size(), '\0'), std::string()}) {
        SCOPED_TRACE(testing::PrintToString(damaged.substr(0, 40)));
        Files::Write(PathOf("ada"), damaged);
        StartApp();
        EXPECT_TRUE(SaveManager::ChangeProfile("ada"));
        EXPECT_EQ(SaveManager::currentProfile()->game.starsEarned, 3);
        EXPECT_EQ(BytesOf("ada"), sound);
    }
    // Number 1 still holds the first damage after four rounds, so a later damaged file does not
    // overwrite an earlier one.
    EXPECT_EQ(Files::ReadBytes(SaveManager::GetSavePath() / "ada.profile.1.damaged"), flipped);
    // No notice was taken in the loop, so this one answers for all four restores.
    EXPECT_EQ(SaveNotices::Take(), SaveNotice::Restored);
    EXPECT_EQ(SaveNotices::Take(), std::nullopt) << "The parent is told once";
}

// With both files damaged there is nothing to restore from. The save is lost, but each damaged
// file is kept and the other child can still be played.
TEST_F(SaveManagerTest, ADamagedFileWithoutAGoodCopyIsKeptAsideAndTheOthersPlayOn) {
    ExpectError("Error: Profile Could Not Load!");
    ExpectError("Profile json is null or empty!");
    ExpectError("The damaged profile is kept");
    ExpectError("The last good copy is damaged too");
    StartChild(Language::US_English, {.fileId = "ada", .stars = 3});
    StartChild(Language::US_English, {.fileId = "bo"});
    const std::string cloudCopy = BytesOf("ada");
    const std::string half = cloudCopy.substr(0, cloudCopy.size() / 2);
    Files::Write(PathOf("ada"), half);
    Files::Write(Profile::GetLastGoodCopyPath("ada"), "{");

    StartApp();
    EXPECT_TRUE(SaveManager::ChangeProfile("bo"));
    EXPECT_FALSE(SaveManager::ProfileExists("ada"));
    // A second damaged file in the same place gets the next number, 2, and the half file under
    // number 1 stays as it was.
    Files::Write(PathOf("ada"), "");
    EXPECT_THAT(SaveManager::profilesOnDisk(), ElementsAre(Key("bo")));
    EXPECT_THAT(SaveFiles(),
                ElementsAre("ada.profile.1.damaged", "ada.profile.2.damaged",
                            "ada.profile.lastgood.1.damaged", "bo.profile", "bo.profile.lastgood"));
    EXPECT_EQ(Files::ReadBytes(SaveManager::GetSavePath() / "ada.profile.1.damaged"), half);
    EXPECT_EQ(SaveNotices::Take(), SaveNotice::Lost);

    // The bytes carry the id ada, so Save puts the profile back in the place that the damaged
    // files left free.
    ASSERT_TRUE(SaveManager::ReadProfileFromBytes(cloudCopy)->Save());
    ASSERT_TRUE(SaveManager::ChangeProfile("ada"));
    EXPECT_EQ(SaveManager::currentProfile()->game.starsEarned, 3);

    SaveManager::DeleteAllData("test");
    EXPECT_THAT(SaveFiles(), IsEmpty()) << "The copies and the damaged files go with the rest";
}

// A readable file that names another id is played where it lies. What gets moved aside is the last
// good copy, which still belongs to the save that was there before.
TEST_F(SaveManagerTest, ASaveFromElsewhereIsPlayedInItsPlaceAndWhatItReplacesIsKept) {
    StartChild(Language::US_English, {.fileId = "cy", .stars = 9});
    const Files::Path copy = Profile::GetLastGoodCopyPath("cy");
    const std::string own = Files::ReadBytes(copy);
    // Older versions wrote no id, and their saves are their place's.
    EditStored("cy", [](Json& save) { save["fileId"] = nullptr; });
    StartApp();
    ASSERT_TRUE(SaveManager::ChangeProfile("cy"));
    // A null id counts as the id of the place, so no file is moved and no notice is raised.
    EXPECT_THAT(SaveFiles(), ElementsAre("cy.profile", "cy.profile.lastgood"));
    EXPECT_EQ(SaveNotices::Take(), std::nullopt);

    EditStored("cy", [](Json& save) {
        save["fileId"] = "7";
        save["name"] = "Zed";
    });
    // Loading does not rewrite the file, so the other id is met again at the second start. The old
    // copy has left its place by then, so no second damaged file appears.
    for (int start = 0; start < 2; start++) {
        StartApp();
        ASSERT_TRUE(SaveManager::ChangeProfile("cy"));
        EXPECT_EQ(SaveManager::currentProfile()->name, "Zed");
        EXPECT_THAT(SaveFiles(), ElementsAre("cy.profile", "cy.profile.lastgood.1.damaged"));
        EXPECT_EQ(Files::ReadBytes(copy.string() + ".1.damaged"), own);
        // Told at the first start alone, for nothing more is set aside.
        EXPECT_EQ(SaveNotices::Take(),
                  start == 0 ? SaveNotice::PutInPlace : std::optional<SaveNotice>());
        EXPECT_EQ(SaveNotices::Take(), std::nullopt);
    }
    // Save writes the id of the place over the 7 and makes a new last good copy with the same
    // bytes.
    ASSERT_TRUE(SaveManager::currentProfile()->Save());
    EXPECT_EQ(Stored("cy")["fileId"], "cy") << "What is saved in the child's place is theirs";
    EXPECT_EQ(Files::ReadBytes(copy), BytesOf("cy"));

    SaveManager::DeleteAllData("test");
    EXPECT_THAT(SaveFiles(), IsEmpty()) << "What was kept aside goes with the rest";
}

TEST_F(SaveManagerTest, AFileFarLargerThanASaveIsSetAsideUnread) {
    ExpectError("bytes long");
    ExpectError("The damaged profile is kept");
    StartChild(Language::US_English, {.stars = 3});
    std::string padded = BytesOf("auto");
    // 100 << 20 is 104,857,600 spaces, put in two characters before the end. The last good copy
    // keeps its normal size, and the stars come back from there.
    padded.insert(padded.size() - 2, 100 << 20, ' ');
    Files::Write(PathOf("auto"), padded);
    StartApp();
    EXPECT_TRUE(SaveManager::ProfilesExist());
    // Has to be checked before ChangeProfile, which does look at the file and logs the message.
    EXPECT_FALSE(Logged("bytes long")) << "Whether there is a save needs none to be read";
    EXPECT_TRUE(SaveManager::ChangeProfile("auto"));
    EXPECT_EQ(SaveManager::currentProfile()->game.starsEarned, 3);
    // 1 << 20 is 1,048,576 bytes, so the padded file has been replaced by the copy.
    EXPECT_LT(Files::Size(PathOf("auto")), 1 << 20);
}

// The number in the file and the language played are kept apart. With 99 stored and a German book
// the profile reads as German, yet Save writes 99 back. Assigning another language ends this, as
// Swedish shows.
TEST_F(SaveManagerTest, ALanguageThatThisVersionLacksGivesWayToOneThatItHas) {
    const auto child = StartChild(Language::German, {.stars = 3});
    const Json sound = Stored("auto");
    for (const int unknown : {10, 99, 999, -1}) {
        SCOPED_TRACE(unknown);
        for (const bool bookIsKnown : {true, false}) {
            // Each round starts from the sound save, so a book emptied in one round does not reach
            // the next.
            Json odd = sound;
            odd["language"] = unknown;
            if (!bookIsKnown) odd["book"]["bookProgress"] = Json::array();
            Files::Write(PathOf("auto"), WriteJson(odd));
            StartApp();
            ASSERT_TRUE(SaveManager::ChangeProfile("auto"));
            // That of the child's book, or else the device's, which is US English in a test.
            EXPECT_EQ(SaveManager::currentProfile()->language,
                      bookIsKnown ? Language::German : Language::US_English);
            EXPECT_EQ(SaveManager::currentProfile()->game.starsEarned, 3);
            EXPECT_EQ(Stored("auto")["language"], unknown) << "Reading alone changes no file";
            ASSERT_TRUE(SaveManager::currentProfile()->Save());
            EXPECT_EQ(Stored("auto")["language"], unknown) << "Nor does play";
        }
    }
    SaveManager::currentProfile()->language = Language::Swedish;
    ASSERT_TRUE(SaveManager::currentProfile()->Save());
    EXPECT_EQ(Stored("auto")["language"], static_cast<int>(Language::Swedish))
        << "Unless another is chosen";
}

TEST_F(SaveManagerTest, TroubleWithTheDiskNeverMakesAProfileAbsent) {
    ExpectError("Cannot read");
    StartChild();
    FailEvery(FileOperation::Kind::Read);
    EXPECT_TRUE(SaveManager::ProfileExists("auto"));
    // A failed read says nothing about the contents, so it throws. A null result would mean that
    // there is no such profile to read.
    EXPECT_THROW(SaveManager::ReadProfile("auto"), FileError);
    EXPECT_THAT(SaveManager::GetProfilesOnDisk(), IsEmpty());
    // A Short fault, unlike Fail, does not keep the profile from being read.
    FileFaults::SetAt(1, FileFault::Short);
    EXPECT_TRUE(SaveManager::ReadProfile("auto"));
    // There is no .damaged name here, so none of the failed reads was taken for damage.
    EXPECT_THAT(SaveFiles(), ElementsAre("auto.profile", "auto.profile.lastgood"));

    // Nor a folder that cannot be listed.
    ExpectError("Cannot list");
    FailEvery(FileOperation::Kind::List);
    SaveManager::ReloadProfilesOnDisk();
    // The list of profiles is empty when the folder cannot be listed, so it cannot answer this
    // question: a device with children on it would look like a new one.
    EXPECT_TRUE(SaveManager::ProfilesExist());
    EXPECT_THAT(SaveManager::GetProfilesOnDisk(), IsEmpty());
    EXPECT_TRUE(SaveManager::ChangeProfile("auto"));
    FileFaults::Clear();

    // Nor may a damaged one that cannot be moved be written over.
    ExpectError("Error: Profile Could Not Load!");
    ExpectError("Cannot move");
    Files::Write(PathOf("auto"), "{");
    // The failed move leaves the damaged file in its place, so ProfileExists has to keep answering
    // true for that id.
    FailEvery(FileOperation::Kind::Move);
    EXPECT_TRUE(SaveManager::ProfileExists("auto"));
}

TEST_F(SaveManagerTest, IdsNeverLeadToAnotherFile) {
    ExpectError("fileId can not be null/empty!");
    ExpectError("fileId can not be a path!");
    ExpectError("profile does not exsist!");
    const auto child = StartChild();
    const std::string original = BytesOf("auto");
    const auto outside = SaveManager::GetSavePath().parent_path() / "x.profile";
    Files::Write(outside, original);
    // Unsaved coins make any file written from this child differ from the bytes read above.
    child->game.goldCoins = 5;
    // An id could reach a file that is not its own by being empty, by climbing out of the folder,
    // where ../x would lead to the x.profile written above, or by a zero byte. The length 13 is
    // the 12 characters of auto.profile and that byte. A system call ends a name there, so the
    // path would open auto.profile itself.
    for (const std::string& id :
         {std::string(), std::string("../x"), std::string("auto.profile\0", 13)}) {
        EXPECT_FALSE(SaveManager::ProfileExists(id));
        EXPECT_FALSE(SaveManager::ReadProfile(id));
        SaveManager::DeleteProfile(id, "WHY");
        child->fileId = id;
        EXPECT_FALSE(child->Save());
    }
    // The copied bytes still name auto inside, but Save must write to the place that the profile
    // was read from.
    Files::Write(PathOf("copy"), original);
    const auto copy = SaveManager::ReadProfile("copy");
    copy->game.goldCoins = 6;
    EXPECT_TRUE(copy->Save());

    EXPECT_EQ(Files::ReadBytes(outside), original);
    EXPECT_EQ(BytesOf("auto"), original);
}

TEST_F(SaveManagerTest, AHistoryThatCannotBeWrittenHoldsUpNothing) {
    ExpectError("The profile history was not written");
    // Set before StartChild, so the entry for the new child fails as well as the later ones.
    // Creating and deleting must go through regardless.
    FailEvery(FileOperation::Kind::Append, FileFault::DiskFull);
    const auto child = StartChild();
    child->SetPlayTime(9);
    SaveManager::DeleteProfile("auto", "WHY");
    EXPECT_FALSE(SaveManager::ProfilesExist());
    // Deleting removes the file but leaves a child loaded, and the play time reads 0 where it was
    // 9.
    EXPECT_TRUE(SaveManager::ProfileLoaded());
    EXPECT_EQ(child->playTime(), 0);
}

TEST_F(SaveManagerTest, ClearingAllDataLeavesOnlyTheHistory) {
    StartChild(Language::US_English, {.fileId = "ada"});
    StartChild(Language::Norwegian, {.fileId = "bo"})->SetPlayTime(5);
    Account::CreateNewAccount("WHY");
    ASSERT_TRUE(Account::account()->Save());
    EXPECT_EQ(LocalSettings::localSettings()->GetCurrentProfileInfoCopy()->fileId(), "ada");
    ASSERT_TRUE(Tumo::SaveManagment::v2::SaveCollection().SaveToDisk());
    const auto pack = AssetBundleManager::GetDownloadedAssetBundlePath(Language::French);
    ASSERT_TRUE(FileOperations::WriteAllBytes(pack, "pack"));
    // Besides what the app wrote itself there is now a file that is no profile, a damaged file of
    // a child who is not there, and a file in a subfolder. All of them have to go.
    for (const char* name : {"analytics.json", "cy.profile.1.damaged", ".Temp/temp.txt"}) {
        Files::Write(SaveManager::GetSavePath() / name, "{");
    }
    // Shows that the files were there, without which the empty folder below would prove nothing.
    EXPECT_THAT(SaveFiles(), IsSupersetOf({"tumo.account", "settings.local", "save.tumo"}));

    SaveManager::DeleteAllData("CLEAR");
    EXPECT_FALSE(SaveManager::ProfileLoaded());
    // The history can still be read after this, so its file lies outside the save folder.
    EXPECT_THAT(Files::ListAll(SaveManager::GetSavePath()), IsEmpty());
    EXPECT_FALSE(Files::Exists(pack));
    EXPECT_THAT(Preferences::Keys(), IsEmpty());
    // The pattern fixes the order of deletion, bo, then ada, then the account, each with the
    // reason passed to DeleteAllData.
    EXPECT_THAT(History(),
                MatchesRegex("PROFILE_CREATED.*DELETED_PROFILE bo : CLEAR.*DELETED_PROFILE ada : "
                             "CLEAR.*DELETED_ACCOUNT : CLEAR.*"));
}

TEST_F(SaveManagerTest, AKeyGivenTwiceAtAnyDepthIsDamageAndTheLastGoodCopyTakesItsPlace) {
    ExpectError("Error: Profile Could Not Load!");
    ExpectError("The damaged profile is kept");
    StartChild(Language::US_English, {.fileId = "ada", .stars = 12});
    const std::string sound = BytesOf("ada");
    // Each repeats a key of one object, with a value that would hide the first.
    const std::pair<std::string, std::string> repeats[]{
        {R"("starsEarned": 12,)", R"("starsEarned": 12, "starsEarned": 2,)"},
        {R"("fileId": "ada",)", R"("fileId": "ada", "fileId": "bo",)"},
        {R"("complete": )", R"("complete": false, "complete": )"},
    };
    for (const auto& [what, repeated] : repeats) {
        SCOPED_TRACE(repeated);
        const auto at = sound.find(what);
        // A change in how the JSON is spaced or ordered stops the test here instead of leaving the
        // text unharmed.
        ASSERT_NE(at, sound.npos);
        // With the first pair, a parser that keeps the later value would read 2 stars instead of
        // 12 and report nothing.
        const std::string twice = std::string(sound).replace(at, what.size(), repeated);
        EXPECT_FALSE(SaveManager::ReadProfileFromBytes(twice)) << "Nor from the cloud";
        Files::Write(PathOf("ada"), twice);
        StartApp();
        ASSERT_TRUE(SaveManager::ChangeProfile("ada"));
        EXPECT_EQ(SaveManager::currentProfile()->game.starsEarned, 12);
        EXPECT_TRUE(BytesOf("ada") == sound) << "The copy is back in its place";
        // Taken in each round, because each StartApp begins a new run, which may tell the parent
        // again.
        EXPECT_EQ(SaveNotices::Take(), SaveNotice::Restored);
        EXPECT_EQ(SaveNotices::Take(), std::nullopt);
    }
}

/// A key given twice in a child's files, where no sound copy can take their place.
struct GivenTwice {
    const char* name;
    /// The text that gives it twice, in place of the first.
    std::string what;
    std::string twice;
    /// What the file and its last good copy hold: the save with the key given twice, nothing, or
    /// this text.
    std::string file;
    std::string copy;
    /// That the child plays on with; -1 where the save is lost.
    int stars;
};

// Has to match the written JSON exactly, with its space and comma, for a child with 12 stars.
constexpr const char* starsOnce = R"("starsEarned": 12,)";
// A marker and not the content of a file: Harmed answers it with the sound save in which the key
// is given twice.
constexpr const char* keyTwice = "twice";
// Stands for a place that is left without a file.
constexpr const char* noFile = "";

// Text other than the marker is returned as it is; otherwise the first match alone is replaced.
// EXPECT_NE does not leave the function, but with npos the replace throws std::out_of_range, so a
// key that is not found cannot pass unnoticed.
std::string Harmed(const std::string& sound, const GivenTwice& given, const std::string& as) {
    if (as != keyTwice) return as;
    const auto at = sound.find(given.what);
    EXPECT_NE(at, sound.npos);
    return std::string(sound).replace(at, given.what.size(), given.twice);
}

// When neither file is sound, a repeated key alone does not cost the child the save, for the later
// value is taken. With 12 and then 3 the child plays on with 3. With 12 and then null the later
// value is no number of stars, and the save is lost.
TEST_F(SaveManagerTest, AKeyGivenTwiceWhereNothingSoundCanTakeItsPlaceIsReadWithItsLaterValue) {
    ExpectError("Error: Profile Could Not Load!");
    ExpectError("The damaged profile is kept");
    ExpectError("The last good copy is damaged too");
    ExpectError("Profile not found!");
    const GivenTwice cases[]{
        {"the copy alone, the same twice", starsOnce, R"("starsEarned": 12, "starsEarned": 12,)",
         noFile, keyTwice, 12},
        {"the copy alone, less later", starsOnce, R"("starsEarned": 12, "starsEarned": 3,)", noFile,
         keyTwice, 3},
        {"the copy alone, in a mission of a list", R"("complete": )",
         R"("complete": true, "complete": )", noFile, keyTwice, 12},
        {"both files", starsOnce, R"("starsEarned": 12, "starsEarned": 3,)", keyTwice, keyTwice, 3},
        {"the file, beside a damaged copy", starsOnce, R"("starsEarned": 12, "starsEarned": 3,)",
         keyTwice, "{", 3},
        {"the copy, beside a damaged file", starsOnce, R"("starsEarned": 12, "starsEarned": 3,)",
         "{", keyTwice, 3},
        {"the copy alone, damaged besides", starsOnce, R"("starsEarned": 12, "starsEarned": null,)",
         noFile, keyTwice, -1},
    };
    for (const GivenTwice& given : cases) {
        SCOPED_TRACE(given.name);
        StartApp();
        // Removes what the case before left behind, so that each case numbers its damaged files
        // from 1.
        SaveManager::DeleteAllData("test");
        StartChild(Language::US_English, {.fileId = "ada", .stars = 12});
        const std::string sound = BytesOf("ada");
        // File name to the text put there. A place without a file gets no entry, so no damaged
        // file is expected for it below.
        std::map<std::string, std::string> harmed;
        for (const auto& [place, as] : {std::pair{PathOf("ada"), given.file},
                                        {Profile::GetLastGoodCopyPath("ada"), given.copy}}) {
            Files::Delete(place);
            if (as == noFile) continue;
            harmed[place.filename()] = Harmed(sound, given, as);
            Files::Write(place, harmed[place.filename()]);
        }

        for (int start = 0; start < 2; start++) {
            SCOPED_TRACE(start == 0 ? "first start" : "second start");
            StartApp();
            // The notice belongs to the first start. By the second the files are mended or set
            // aside, and there is nothing more to tell.
            const auto told = start == 0 ? std::optional(given.stars < 0 ? SaveNotice::Lost
                                                                         : SaveNotice::Restored)
                                         : std::nullopt;
            if (given.stars < 0) {
                EXPECT_FALSE(SaveManager::ChangeProfile("ada")) << "Other damage is damage";
                EXPECT_EQ(SaveNotices::Take(), told);
                continue;
            }
            ASSERT_TRUE(SaveManager::ChangeProfile("ada"));
            EXPECT_EQ(SaveManager::currentProfile()->game.starsEarned, given.stars);
            EXPECT_EQ(SaveNotices::Take(), told) << "Told once";
            // Each file is kept aside as it was, and both places hold the save as it is read.
            std::vector<std::string> files{"ada.profile", "ada.profile.lastgood"};
            for (const auto& [name, text] : harmed) {
                const auto aside = SaveManager::GetSavePath() / (name + ".1.damaged");
                files.push_back(aside.filename());
                EXPECT_TRUE(Files::Exists(aside) && Files::ReadBytes(aside) == text)
                    << name << " was not kept as it was";
            }
            // The lists are compared element by element, so order matters: ada.profile.1.damaged,
            // for one, comes before ada.profile.lastgood.
            std::ranges::sort(files);
            EXPECT_EQ(SaveFiles(), files);
            for (const auto& place : {PathOf("ada"), Profile::GetLastGoodCopyPath("ada")}) {
                // Rejecting repeated keys shows that both places were rewritten and that neither
                // still holds the key twice.
                const Json save = ParseJson(Files::ReadBytes(place), {.rejectRepeatedKeys = true});
                EXPECT_EQ(save["game"]["starsEarned"], given.stars) << place.filename();
            }
        }
    }
}

// The mend runs once while the device's folder is copied before each step. Each copy is then
// started as though the app had been killed at that point.
TEST_F(SaveManagerTest, AMendOfAKeyGivenTwiceCutShortAtAnyStepLeavesTheSaveReadable) {
    ExpectError("Error: Profile Could Not Load!");
    ExpectError("The damaged profile is kept");
    StartChild(Language::US_English, {.fileId = "ada", .stars = 12});
    // Harmed reads the two texts alone, so the name and both file fields can stay empty here.
    const GivenTwice given{"", starsOnce, R"("starsEarned": 12, "starsEarned": 3,)", "", "", 3};
    const std::string twice = Harmed(BytesOf("ada"), given, keyTwice);
    const Files::Path device = commandLine.runtime.dataDir;
    for (const bool inBoth : {false, true}) {
        SCOPED_TRACE(inBoth ? "in both files" : "in the copy alone");
        // The loop over the cuts leaves dataDir at the last cut, so the second round first has to
        // return to the device's own folder.
        commandLine.runtime.dataDir = device;
        StartApp();
        for (const auto& file : Files::List(SaveManager::GetSavePath())) {
            if (file.filename().string().ends_with(".damaged")) Files::Delete(file);
        }
        Files::Write(Profile::GetLastGoodCopyPath("ada"), twice);
        Files::Delete(PathOf("ada"));
        if (inBoth) Files::Write(PathOf("ada"), twice);
        const Files::Path cuts = temporaryFolder() / (inBoth ? "both" : "alone");
        // std::filesystem::copy creates the target folder but not its parents.
        std::filesystem::create_directories(cuts);
        // Quits before the hook is set, so that whatever quitting does to the disk is not counted
        // as a step.
        QuitApp();

        // A kill before any step of the saves leaves the disk as it was then.
        int steps = 0;
        // Returning None lets each operation go ahead after the copy is made. Operations outside
        // the save folder and its .Temp are not counted. The copying uses std::filesystem
        // directly, so it does not come back through this hook.
        FileFaults::Set([&](const FileOperation& operation) {
            const auto folder = operation.path.parent_path();
            if (folder == device / "saves" || folder == device / "saves" / ".Temp") {
                std::filesystem::copy(device, cuts / std::to_string(steps++),
                                      std::filesystem::copy_options::recursive);
            }
            return FileFault::None;
        });
        StartApp();
        ASSERT_TRUE(SaveManager::ChangeProfile("ada"));
        FileFaults::Clear();
        ASSERT_GT(steps, 4) << "The copy kept aside and the two files written";

        for (int step = 0; step < steps; step++) {
            SCOPED_TRACE(fmt::format("a cut before step {}", step));
            commandLine.runtime.dataDir = cuts / std::to_string(step);
            // The second start shows that what the first one left can be read again. A notice of
            // the first start is not taken, yet none may be waiting after the second.
            for (int start = 0; start < 2; start++) {
                StartApp();
                ASSERT_TRUE(SaveManager::ChangeProfile("ada"));
                EXPECT_EQ(SaveManager::currentProfile()->game.starsEarned, 3);
            }
            EXPECT_EQ(SaveNotices::Take(), std::nullopt) << "Told once, at most";
        }
    }
    // TearDown still has to quit the app, and does so with the device's folder set again.
    commandLine.runtime.dataDir = device;
}

// The copy names another id but holds Cy's own save, with 9 stars, and no profile file lies beside
// it. It is restored as cy, and Bo's file is untouched even in the round that names bo.
TEST_F(SaveManagerTest, ALastGoodCopyAloneThatNamesAnotherIsRestoredAndReplacesNothing) {
    ExpectError("Error: Profile Could Not Load!");
    StartChild(Language::US_English, {.fileId = "bo", .stars = 4});
    StartChild(Language::US_English, {.fileId = "cy", .stars = 9});
    for (const std::string& whose : {"7", "bo"}) {
        SCOPED_TRACE(whose);
        Json save = Stored("cy");
        save["fileId"] = whose;
        Files::Write(Profile::GetLastGoodCopyPath("cy"), WriteJson(save));
        Files::Delete(PathOf("cy"));
        const std::string bosFiles = BytesOf("bo");

        StartApp();
        ASSERT_TRUE(SaveManager::ChangeProfile("cy"));
        // The second call meets the file just restored. It must not find another child's id in it
        // and set something aside.
        ASSERT_TRUE(SaveManager::ChangeProfile("cy"));
        EXPECT_EQ(SaveManager::currentProfile()->game.starsEarned, 9);
        EXPECT_THAT(SaveFiles(), ElementsAre("bo.profile", "bo.profile.lastgood", "cy.profile",
                                             "cy.profile.lastgood"));
        EXPECT_TRUE(BytesOf("bo") == bosFiles);
        EXPECT_EQ(SaveNotices::Take(), SaveNotice::Restored);
        EXPECT_EQ(SaveNotices::Take(), std::nullopt) << "Nothing was put in place";
    }
}

// Here the copy holds Bo's bytes in full, not Cy's save under Bo's id as in the test before, so
// the id alone does not decide. Restoring it would give Bo's save a second place under another
// child's id.
TEST_F(SaveManagerTest, ACopyOfAnotherChildsSaveIsWhoseItIsBeforeAnythingIsRestoredOrTold) {
    StartChild(Language::US_English, {.fileId = "bo", .name = "Bo", .stars = 4});
    StartChild(Language::US_English, {.fileId = "cy", .name = "Cy", .stars = 9});
    const std::string bos = BytesOf("bo");
    Files::Write(Profile::GetLastGoodCopyPath("1004"), bos);
    const auto files = SaveFiles();

    // The list takes it as it lies, naming Bo; it is nobody's, and nothing comes of it.
    StartApp();
    const auto listed = SaveManager::profilesOnDisk();
    ASSERT_TRUE(listed.contains("1004"));
    // The key of the map is the place, 1004, while savedFileId is the id found inside the file.
    EXPECT_EQ(listed.at("1004").savedFileId, "bo");
    EXPECT_THAT(SaveManager::ReadAllProfiles(), SizeIs(2)) << "Passed over among all";
    EXPECT_EQ(SaveFiles(), files);
    EXPECT_EQ(Files::ReadBytes(Profile::GetLastGoodCopyPath("1004")), bos);
    EXPECT_EQ(SaveNotices::Take(), std::nullopt);

    // Cy's place given Bo's two files, Cy's own is nowhere: what is there is kept aside, whole.
    for (const auto& file : {PathOf("cy"), Profile::GetLastGoodCopyPath("cy")})
        Files::Write(file, bos);
    StartApp();
    // Both files are Bo's, so nothing of Cy's is left to fall back on. The result is null rather
    // than Bo's save, and the notice is NotFound rather than Lost.
    EXPECT_EQ(SaveManager::ReadProfile("cy"), nullptr);
    EXPECT_EQ(SaveNotices::Take(), SaveNotice::NotFound);
    EXPECT_FALSE(Profile::ProfileExsists("cy"));
    for (const char* aside : {"cy.profile.1.damaged", "cy.profile.lastgood.1.damaged"})
        EXPECT_EQ(Files::ReadBytes(SaveManager::GetSavePath() / aside), bos) << aside;
    EXPECT_EQ(BytesOf("bo"), bos);
}

TEST_F(SaveManagerTest, WhatComesAboutTogetherIsToldInOneMessageAndWhatComesLaterInAnother) {
    StartApp();
    SaveNotices::Raise(SaveNotice::Restored);
    SaveNotices::Raise(SaveNotice::ChildrenListedAgain);
    SaveNotices::Raise(SaveNotice::PutInPlace);
    // One Take answers for all that wait. It returns the second of the three raised, so neither
    // the first nor the last wins by its position.
    EXPECT_EQ(SaveNotices::Take(), SaveNotice::ChildrenListedAgain);
    EXPECT_EQ(SaveNotices::Take(), std::nullopt);
    SaveNotices::Raise(SaveNotice::Restored);
    SaveNotices::Raise(SaveNotice::NotSaved);
    EXPECT_EQ(SaveNotices::Take(), SaveNotice::NotSaved) << "Each kind is told once a run";
    EXPECT_EQ(SaveNotices::Take(), std::nullopt);
}

}  // namespace
