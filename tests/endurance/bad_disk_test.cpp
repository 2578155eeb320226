/*
 * Checks that the game bears a disk that fails, fills up or cannot be written. BadDisk counts the
 * file operations of a story in a clean run, then tells it again from the same data with trouble
 * beginning at one operation or another, and follows each telling with a start that must find
 * everything. NoRoom instead takes the room away under a running game, by injected faults or on a
 * mounted disk, and gives it back before the last save. Both build on the children that
 * HouseholdTest raises.
 */
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include "game/content/localization/localization_manager.h"
#include "game/content/packs/asset_bundle_manager.h"
#include "game/foundation/current_language.h"
#include "game/save/account.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "platform/device/device.h"
#include "platform/storage/file_faults.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "platform/ui/native_dialog.h"
#include "tests/endurance/household_test.h"
#include "tests/harness/small_pack.h"

namespace {

namespace fs = std::filesystem;
using Kind = FileOperation::Kind;
using testing::IsEmpty;

enum class Trouble {
    Once,     ///< One operation fails.
    ForGood,  ///< So does every one after it.
    Full,     ///< From then on nothing more fits.
};

/// Each test runs its story once for every operation in it, with the trouble beginning there. The
/// story must end in the game or in a message, and a start on a sound disk must find everything.
class BadDisk : public HouseholdTest, public testing::WithParamInterface<Trouble> {
protected:
    void SetUp() override {
        RaiseChildren();
        TolerateErrors();
    }

    /// The story begins with the app in its empty scene.
    void FailEachOperationOf(const std::function<void()>& story) {
        KeepData();
        // A story may change what the children are expected to have, so each turn starts from this
        // copy, just as Tell starts from the kept folder.
        const auto before = children;
        const std::size_t firstEntry = log().size();
        // The clean run gives the number of operations to choose from. It must log no errors and
        // touch some file, or the turns after it would prove nothing.
        const int count = Tell(story, std::nullopt);
        ASSERT_THAT(ErrorsSince(firstEntry), IsEmpty());
        ASSERT_GT(count, 0);
        RecordProperty("operations", count);

        for (const int turn : Turns(count, 3, static_cast<int>(GetParam()))) {
            children = before;
            const std::size_t entry = log().size();
            // Caught for each turn, so that one failure is reported with the operation it struck
            // and the other turns still run.
            try {
                Tell(story, turn);
                SCOPED_TRACE(struck_);
                ExpectSoundStart();
            } catch (const std::exception& error) {
                ADD_FAILURE() << struck_ << ": " << error.what() << '\n'
                              << testing::PrintToString(ErrorsSince(entry));
            }
        }
    }

    /// False if trouble stops the parent. Where they may try again, passed trouble must not.
    bool ReachMap() {
        Prepare();
        Launch();
        // After a single failure, trying again must help: the button is pressed twice, and a third
        // message throws. Lasting trouble allows no retry, so its first message ends the story
        // with false.
        for (int retries = GetParam() == Trouble::Once ? 2 : 0;; --retries) {
            const auto hasEnded = [] { return IsOnMap() || RetryButton() || HasGivenUp(); };
            WaitFor("the map or a message", hasEnded);
            if (IsOnMap()) break;
            if (HasGivenUp()) return false;
            if (retries == 0 && GetParam() != Trouble::Once) return false;
            if (retries == 0) throw Error("Trying again does not help");
            Press(RetryButton());
        }
        // The map alone is not enough. The last child raised must be the one playing, not a
        // sibling whose profile could still be read.
        if (SaveManager::currentProfile()->fileId != children.back().id)
            throw Error("Somebody else is playing");
        return true;
    }

    bool downloadsPack = false;

private:
    static bool IsOnMap() { return Scenes::active()->name == "MapScene" && IsInGame(); }

    /// A failed migration says so, and is taken up again by the next start.
    static bool HasGivenUp() { return NativeDialog::isShowing() && Target::Find("Positive"); }

    static const char* RetryButton() {
        // Neutral wins if both are there. Null means that no such message is up, so the result
        // also serves as a condition.
        if (Target::Find("Neutral")) return "Neutral";
        return Target::Find("Ok") ? "Ok" : nullptr;
    }

    void Prepare() {
        // Fixes the space the device reports, so that the story does not depend on the machine's
        // own disk.
        Device::EditFacts().space = StorageSpace{1000, 1000};
        if (!downloadsPack) return;
        LeaveOutBuiltInPack();
        // Runs within the story, after StartApp.
        StandInForMap();
    }

    /// Gives the number of operations. Of the log's many, only the first of each kind counts.
    int Tell(const std::function<void()>& story, std::optional<int> firstToFail) {
        RestoreData();
        operations_ = 0;
        // A new handler for each telling, so that the kinds seen and the flag start afresh. Both
        // live in the mutable lambda, while the count is a member because Tell returns it.
        FileFaults::Set([=, this, ofTheLog = std::set<Kind>(),
                         hasBegun = false](const FileOperation& operation) mutable {
            // Operations outside the data folder are neither counted nor made to fail.
            if (!operation.path.string().starts_with(commandLine.runtime.dataDir.string()))
                return FileFault::None;
            const bool adds = operation.kind == Kind::Write || operation.kind == Kind::Append ||
                              operation.kind == Kind::CreateFolder;
            // A full disk still reads and deletes. Such operations are not counted either, so the
            // numbers run over writes, appends and new folders alone.
            if (GetParam() == Trouble::Full && !adds) return FileFault::None;

            // The first write and the first append to the log count, and later ones do not.
            // Uncounted ones still fail once lasting trouble has begun.
            const bool counts = operation.path.filename() != "debugger.log" ||
                                ofTheLog.insert(operation.kind).second;
            // The count starts at zero, so a firstToFail of 2 strikes the third counted operation.
            // An empty one equals no number, and the clean run just counts.
            if (counts && operations_++ == firstToFail) {
                hasBegun = true;
                struck_ = fmt::format("operation {}, {} {}", *firstToFail, EnumName(operation.kind),
                                      operation.path.filename().string());
            } else if (!hasBegun || GetParam() == Trouble::Once) {
                return FileFault::None;
            }
            return GetParam() == Trouble::Full ? FileFault::DiskFull : FileFault::Fail;
        });
        StartApp();
        story();
        QuitApp();
        return operations_;
    }

    void ExpectSoundStart() {
        const std::size_t entry = log().size();
        StartApp();
        EXPECT_TRUE(ReachMap());
        ExpectNothingLost();
        // AMigration sets the format back to 0, so a 1 here shows that the interrupted migration
        // was finished.
        EXPECT_EQ(SaveManager::currentProfile()->dataFormatInt, 1);
        EXPECT_TRUE(AssetBundleManager::currentLanguagePack());
        // Half a download is noticed, and fetched again.
        EXPECT_THAT(ErrorsSince(entry), testing::Each(testing::HasSubstr("Only 1/2 files")));
    }

    int operations_ = 0;
    std::string struck_;
};

TEST_P(BadDisk, AStartAndASave) {
    FailEachOperationOf([this] {
        if (!ReachMap()) return;
        const auto child = SaveManager::currentProfile();
        // Two saves, so that trouble in the first is followed by another attempt in the same
        // session.
        for (int attempt = 0; attempt < 2; ++attempt) {
            child->game.lifetimeRevenue += 10;
            // The new earnings are expected only if Save reported success, which holds the game to
            // its word: what it called saved must be found by the next start.
            if (child->Save()) children.back().earned = Earnings::Of(*child);
        }
    });
}

TEST_P(BadDisk, AMigration) {
    StartApp();
    for (const Child& child : children) {
        const auto save = SaveManager::ReadProfile(child.id);
        // The old format is saved before FailEachOperationOf keeps the data, so every telling has
        // the migration before it.
        save->dataFormatInt = 0;
        ASSERT_TRUE(save->Save());
    }
    Files::Write(Tumo::SaveManagment::v3::Account::GetAccountFilePath(),
                 R"({"saveGameVersion": "6.0.7"})");
    FailEachOperationOf([this] { ReachMap(); });
}

TEST_P(BadDisk, APackDownload) {
    Backend backend;
    auto& packs = backend.Add<PackService>();
    StartApp();
    packs.Offer("us_english", SmallPack(1));
    commandLine.configFile = temporaryFolder() / "settings.json";
    Files::Write(commandLine.configFile, packs.settings());
    // Must be set before the story runs, because Prepare reads it and leaves out the built-in
    // pack. Otherwise the pack need not be downloaded.
    downloadsPack = true;
    FailEachOperationOf([this] { ReachMap(); });
}

INSTANTIATE_TEST_SUITE_P(Troubles, BadDisk, testing::ValuesIn(EnumValues<Trouble>()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace

namespace {

struct Shortage {
    const char* name;
    /// A disk of its own, which is filled or made read-only; else the fault layer stands in.
    bool realDisk;
    // Writing is refused altogether rather than running out of room. The fault layer then answers
    // Fail instead of DiskFull.
    bool readOnly;
};

/// A child plays on while the disk has no room, or cannot be written, and then has room again.
class NoRoom : public HouseholdTest, public testing::WithParamInterface<Shortage> {
protected:
    void TearDown() override {
        HouseholdTest::TearDown();
        // Detaching works even while a file on the disk is still open. Without it the mount would
        // outlast the test.
        if (mounted_) ::umount2(disk().c_str(), MNT_DETACH);
    }

    fs::path disk() const { return temporaryFolder() / "disk"; }

    /// False if this machine does not let the test mount a disk.
    bool MoveDataToASmallDisk() {
        std::uintmax_t used = 0;
        for (const auto& entry : fs::recursive_directory_iterator(commandLine.runtime.dataDir))
            used += entry.is_regular_file() ? entry.file_size() : 0;
        fs::create_directories(disk());
        // Leaves 2 MiB beyond the data's own size, so 5 MiB of files get a disk of 7. The game can
        // start and play on that, and it is quickly filled.
        const std::string options = fmt::format("size={},mode=0700", used + (2 << 20));
        // A failed mount leaves the data folder where it was, and the reason in errno for the
        // caller's message.
        if (::mount("tmpfs", disk().c_str(), "tmpfs", 0, options.c_str()) != 0) return false;
        mounted_ = true;
        fs::copy(commandLine.runtime.dataDir, disk() / "data", fs::copy_options::recursive);
        // From here on the app works on the copy, so this has to happen before StartApp.
        commandLine.runtime.dataDir = disk() / "data";
        return true;
    }

    void TakeAwayRoom() {
        const auto& data = commandLine.runtime.dataDir;
        if (!GetParam().realDisk) {
            // The folder's path is copied into the handler, which is still called after this
            // function has returned.
            FileFaults::Set([data, readOnly = GetParam().readOnly](const FileOperation& operation) {
                const bool adds = operation.kind == Kind::Write || operation.kind == Kind::Append ||
                                  operation.kind == Kind::CreateFolder;
                if (!adds || !operation.path.string().starts_with(data.string()))
                    return FileFault::None;
                return readOnly ? FileFault::Fail : FileFault::DiskFull;
            });
        } else if (GetParam().readOnly) {
            // The kernel refuses to make a disk read-only while a file on it is open for writing,
            // so this also fails if the game holds one open.
            ASSERT_EQ(::mount(nullptr, disk().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
                << std::strerror(errno);
        } else {
            const int filler = ::open((disk() / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
            const std::string block(1 << 16, 'x');
            // Writes blocks of 64 KiB. A last block that fits in part gives a smaller positive
            // count, so the loop goes on until write reports an error.
            while (::write(filler, block.data(), block.size()) > 0) {
            }
            ::close(filler);
        }
    }

    void GiveRoomBack() {
        FileFaults::Clear();
        if (!GetParam().realDisk) return;
        if (GetParam().readOnly) {
            ASSERT_EQ(::mount(nullptr, disk().c_str(), nullptr, MS_REMOUNT, nullptr), 0)
                << std::strerror(errno);
        } else {
            fs::remove(disk() / "filler");
        }
    }

    static bool IsToldOfProgress() {
        // Compares the title in the device's language, so that another dialog is not taken for
        // this message.
        return NativeDialog::isShowing() &&
               NativeDialog::current()->title ==
                   LocalizationManager::GetTranslation("Generic.Alert.ProgressNotSaved",
                                                       DeviceLanguage());
    }

private:
    bool mounted_ = false;
};

TEST_P(NoRoom, TellsTheParentOnceLeavesNoDraftAndTheNextSaveHoldsEverything) {
    RaiseChildren();
    TolerateErrors();
    if (GetParam().realDisk && !MoveDataToASmallDisk()) {
        // CI runs as root, so there a disk that cannot be mounted is a fault, not a skip. A
        // developer's machine without root has the fault layer's cases of the same path.
        const std::string why = std::strerror(errno);
        if (const char* ci = std::getenv("CI"); ci && *ci)
            FAIL() << "CI cannot mount a small disk: " << why;
        GTEST_SKIP() << "This machine does not let a test mount a disk: " << why;
    }
    StartApp();
    Play();
    const auto child = SaveManager::currentProfile();
    ASSERT_EQ(child->fileId, children.back().id);
    // The starting point for the sum at the end, taken after Play, which may have earned
    // something.
    const int gold = child->game.lifetimeRevenue;
    const auto others = OthersFiles();
    TakeAwayRoom();

    int messages = 0;
    for (int save = 0; save < 3; ++save) {
        // The amount grows although the save is refused, so the next save that works has to carry
        // all of it.
        child->game.lifetimeRevenue += 10;
        EXPECT_FALSE(child->Save());
        RunFor(1);
        if (IsToldOfProgress()) {
            ++messages;
            // A message left showing would be counted again after the next save, so it is tapped
            // away first.
            Tap(Target(0.03f, 0.03f));
            RunFor(0.5);
        }
        EXPECT_TRUE(IsInGame());
        EXPECT_FALSE(Files::Exists(SaveManager::GetSavePath() / ".Temp" / "temp.txt"))
            << "A failed write leaves its draft";
    }
    EXPECT_EQ(messages, 1);
    EXPECT_FALSE(NativeDialog::isShowing());

    GiveRoomBack();
    child->game.lifetimeRevenue += 10;
    EXPECT_TRUE(child->Save());
    // Saving one child must leave the files of the others as they were before the trouble.
    EXPECT_EQ(OthersFiles(), others);
    StartApp();
    // Three refused saves and one good one add ten each, so 100 becomes 140. The profile is read
    // back from its file rather than taken from the object in memory.
    EXPECT_EQ(SaveManager::ReadProfile(children.back().id)->game.lifetimeRevenue, gold + 40);
}

// The first two cases need no right to mount, so they cover the path on machines where the last
// two are skipped.
INSTANTIATE_TEST_SUITE_P(Shortages, NoRoom,
                         testing::Values(Shortage{"FullFaultLayer", false, false},
                                         Shortage{"ReadOnlyFaultLayer", false, true},
                                         Shortage{"FullDisk", true, false},
                                         Shortage{"ReadOnlyDisk", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
