#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "family/profiles/menu/game_profile_list_view.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/storage/file_faults.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/json.h"
#include "tests/endurance/household_test.h"
#include "tests/endurance/synced_disk.h"
#include "tests/endurance/walk_share.h"
#include "tests/harness/robot/robot.h"

// A new family plays three missions as the default child ("auto"), and a parent then adds Ada
// through the parents' screen, which hands what was played over to her. The process is killed at
// each file operation of that hand-over in turn, from the tap on "Create" until the game has
// opened: as a kill leaves the disk (with everything done so far), and as a power cut does (with
// what had been synced). At the next start the child who played must reach the map with what was
// played, after one message at most: Ada, or the default child where nothing of Ada's had reached
// the disk yet, and then nobody is listed. The whole walk is in the label `walk`; the endurance
// tests take a sample. A device on which an earlier version left Ada listed but not chosen, as its
// hand-over did when it was cut short, is started too.

namespace {

/// What the disk keeps of the process that is killed.
enum class Cut { Kill, PowerCut };

/// The whole walk is in so many cases, each of which takes every this many of the operations, each
/// killed and cut. The sample takes every `sampleStride`-th from the `sampleFirst`-th, killed and
/// cut in turn.
constexpr int wholeWalkCases = 2;
constexpr int sampleCases = 1;
constexpr int sampleStride = 6;
constexpr int sampleFirst = 3;

/// How the process that adds Ada ends when the hand-over is over before its cut.
constexpr int handedOver = 0;

class FirstChild : public HouseholdTest {
protected:
    static constexpr const char* defaultId = "auto";

    /// A new family's first start, and three missions played by the default child.
    void PlayWithoutAChild() {
        StartApp();
        Play();
        Robot robot(*this);
        ASSERT_TRUE(robot.PlayMissions(3)) << robot.Describe();
        earned_ = Earnings::Of(*SaveManager::currentProfile());
        ASSERT_EQ(SaveManager::currentProfile()->fileId, defaultId);
        ASSERT_EQ(family().ProfileManager->count(), 0);
        KeepData();
    }

    /// In a copy of this process, the parent adds Ada, and the copy is killed as the operation on
    /// files after the `operation`-th from the tap on "Create" begins (a write that is the
    /// `operation`-th is half done). The data folder is then left as the cut leaves it. False if
    /// the game opened before that operation.
    bool AddAdaUntilCut(int operation, Cut cut) {
        QuitApp();
        if (!AwaitOnlyThread()) throw Error("Other threads go on running");
        SyncedDisk disk(commandLine.runtime.dataDir);
        int told[2];
        if (::pipe(told) != 0) throw Error("No pipe");
        std::fflush(nullptr);
        const pid_t process = ::fork();
        if (process == 0) AddAdaToDeath(operation, told[1]);
        ::close(told[1]);
        disk.Follow(told[0],
                    [&](std::string_view message) { handOver_ = std::stoi(std::string(message)); });
        ::close(told[0]);
        int status = 0;
        ::waitpid(process, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == handedOver) return false;
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
            throw Error(fmt::format("The process that adds Ada ended with status {}", status));
        if (cut == Cut::PowerCut) disk.Cut();
        return true;
    }

    /// Ada's own files, told from the name of any save but the default child's, before a start.
    bool AdaHasFiles() const {
        for (const auto& file :
             std::filesystem::directory_iterator(commandLine.runtime.dataDir / "saves")) {
            const std::string name = file.path().filename();
            if (!name.starts_with(std::string(defaultId) + '.') && !name.ends_with(".damaged") &&
                (name.ends_with(".profile") || name.ends_with(".profile.lastgood")))
                return true;
        }
        return false;
    }

    /// The start after the cut.
    void ExpectPlayOn(bool adaHasFiles) {
        StartApp();
        Launch();
        EXPECT_LE(ReachMapTappingMessages(), 1);
        ASSERT_TRUE(SaveManager::ProfileLoaded());
        const auto& listed = family().ProfileManager->profiles();
        const bool adaPlays = !listed.empty();
        if (adaPlays) {
            ASSERT_EQ(listed.size(), 1u) << "Only Ada is of the family";
            EXPECT_EQ(listed[0]->nickname, "Ada");
            ASSERT_TRUE(family().ProfileManager->current()) << "Ada is listed, but nobody plays";
            EXPECT_EQ(family().ProfileManager->current()->id(), listed[0]->id());
            EXPECT_EQ(SaveManager::currentProfile()->fileId, listed[0]->id());
            EXPECT_EQ(SaveManager::currentProfile()->name, "Ada");
        } else {
            EXPECT_FALSE(adaHasFiles) << "Ada's save is on the device, and nobody is listed";
            EXPECT_EQ(SaveManager::currentProfile()->fileId, defaultId);
        }
        const std::string player = SaveManager::currentProfile()->fileId;
        const Earnings resumed = Earnings::Of(*SaveManager::currentProfile());
        EXPECT_FALSE(resumed.IsBehind(earned_))
            << "Had " << earned_ << ", and plays on with " << resumed;

        Robot robot(*this);
        // The second ends where the map has saved what the first brought.
        EXPECT_TRUE(robot.PlayMissions(2)) << robot.Describe();
        const Earnings played = Earnings::Of(*SaveManager::currentProfile());
        for (const auto& kept :
             {Profile::GetSaveFilePath(player), Profile::GetLastGoodCopyPath(player)}) {
            const auto save = Files::EntryAt(kept) == Files::Entry::File
                                  ? SaveManager::ReadProfileFromBytes(Files::ReadBytes(kept))
                                  : nullptr;
            EXPECT_TRUE(save) << kept.filename() << " holds no save";
            if (save) EXPECT_EQ(Earnings::Of(*save), played) << kept.filename();
        }
        // Nobody else has a save that counts: what the default child played is Ada's now.
        std::vector<std::string> saved;
        for (const auto& [id, save] : SaveManager::profilesOnDisk()) saved.push_back(id);
        EXPECT_THAT(saved, testing::ElementsAre(player)) << "The saves on the device";

        LeaveGame();
        using ZevrinFamily::Profiles::GameProfileButton;
        WaitFor("the menu", [] {
            return Target::Find("Nickname") || !SceneObject::FindAll<GameProfileButton>().empty();
        });
        RunFor(0.6);
        EXPECT_EQ(SceneObject::FindAll<GameProfileButton>().size(), adaPlays ? 1u : 0u)
            << "Cards on \"Who is playing?\"";
        if (adaPlays) EXPECT_TRUE(Captioned("Ada")) << "Ada's card";
    }

    Earnings earned_;
    /// How many operations the hand-over took, once a process has finished it.
    int handOver_ = 0;

private:
    /// A fork copies only this thread, but all that the others own.
    static bool AwaitOnlyThread() {
        for (int tries = 0; tries < 500; ++tries) {
            const std::filesystem::directory_iterator threads("/proc/self/task");
            if (std::distance(threads, {}) == 1) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    [[noreturn]] static void GiveUp(const std::string& why) {
        std::fprintf(stderr, "%s\n", why.c_str());
        ::_exit(1);
    }

    [[noreturn]] void AddAdaToDeath(int operation, int told) try {
        SyncedDisk::Watch(commandLine.runtime.dataDir, told);
        StartApp();
        Log::onMessage.Subscribe(AppLifetime(), [](const LogEntry& entry) {
            if (IsSerious(entry)) GiveUp(entry.text + '\n' + entry.stackTrace);
        });
        bool counts = false;
        bool isDue = false;
        int counted = 0;
        FileFaults::Set([&](const FileOperation& done) {
            if (isDue) ::kill(::getpid(), SIGKILL);
            SyncedDisk::Tell(done);
            if (!counts || done.path.extension() == ".log") return FileFault::None;
            isDue = ++counted == operation;
            return isDue && done.kind == FileOperation::Kind::Write ? FileFault::Short
                                                                    : FileFault::None;
        });
        Play();
        LeaveGame();
        WaitFor("Nickname");
        Press("Nickname");
        Type("Ada");
        WaitFor("Buttons/Create");
        counts = true;
        Tap("Buttons/Create");
        WaitForGame();
        RunFor(1);
        SyncedDisk::Send(std::to_string(counted));
        ::_exit(handedOver);
    } catch (const std::exception& error) {
        GiveUp(error.what());
    }
};

class FirstChildWalk : public FirstChild, public testing::WithParamInterface<WalkShare> {
protected:
    /// The cuts that this case takes at an operation, until the hand-over is over.
    std::vector<Cut> CutsOfThisShare(int operation) const {
        const WalkShare& share = GetParam();
        if (share.sample) {
            if (operation < sampleFirst || (operation - sampleFirst) % sampleStride != 0) return {};
            return {(operation - sampleFirst) / sampleStride % 2 == 0 ? Cut::Kill : Cut::PowerCut};
        }
        if (operation % wholeWalkCases != share.index) return {};
        return {Cut::Kill, Cut::PowerCut};
    }
};

TEST_F(FirstChild, OneThatAnEarlierVersionListedButLeftUnchosenPlaysOn) {
    PlayWithoutAChild();
    StartApp();
    Play();
    LeaveGame();
    AddChild("Ada");
    const std::string ada = family().ProfileManager->current()->id();
    KeepData();
    constexpr const char* listKey = "ZevrinFamilyProfiles";
    const auto putList = [&](const Files::Path& preferences, const Json& list) {
        Json values = ParseJson(Files::ReadBytes(preferences));
        values[listKey] = WriteJson(list);
        Files::Write(preferences, WriteJson(values, {.indented = true}));
    };
    // A cut after its first write of the list, which named her with nobody current, or after the
    // spare's too.
    for (const bool isSpareWritten : {false, true}) {
        SCOPED_TRACE(isSpareWritten ? "in both files" : "with a new family's spare");
        RestoreData();
        StartApp();
        const Files::Path main = Folders::platform() / "preferences.json";
        Json list = ParseJson(ParseJson(Files::ReadBytes(main)).at(listKey).get<std::string>());
        list["current"] = "";
        putList(main, list);
        putList(Folders::platform() / "preferences.spare.json",
                isSpareWritten
                    ? list
                    : Json{{"profiles", Json::array()}, {"current", ""}, {"capacity", 0}});

        for (int start = 0; start < 2; ++start) {
            StartApp();
            Launch();
            EXPECT_EQ(ReachMapTappingMessages(), 0) << "Nothing was lost";
            ASSERT_TRUE(SaveManager::ProfileLoaded());
            EXPECT_EQ(SaveManager::currentProfile()->fileId, ada);
            EXPECT_FALSE(Earnings::Of(*SaveManager::currentProfile()).IsBehind(earned_));
        }
        children = {{"Ada", ada, earned_}};
        ExpectEachListedOnce();
    }
}

TEST_P(FirstChildWalk, AFirstChildsHandOverCutShortLeavesWhatWasPlayedToTheChildWhoPlayed) {
    TolerateErrors();
    PlayWithoutAChild();
    if (HasFatalFailure()) return;
    const auto start = std::chrono::steady_clock::now();
    int taken = 0;
    int held = 0;
    // Until a process has opened the game before its cut.
    for (int operation = 1; handOver_ == 0; ++operation) {
        ASSERT_LT(operation, 1000) << "The hand-over goes on and on";
        for (const Cut cut : CutsOfThisShare(operation)) {
            SCOPED_TRACE(fmt::format("{} at operation {}",
                                     cut == Cut::Kill ? "killed" : "power cut", operation));
            bool isCutShort = false;
            try {
                RestoreData();
                isCutShort = AddAdaUntilCut(operation, cut);
            } catch (const Error& error) {
                FAIL() << "Ada could not be added: " << error.what();
            }
            if (!isCutShort) break;
            ++taken;
            const int failuresBefore = FailuresSoFar();
            // A case that cannot reach the map, or fails an assertion, fails alone, and the walk
            // goes on.
            try {
                ExpectPlayOn(AdaHasFiles());
            } catch (const Error& error) {
                ADD_FAILURE() << error.what();
            }
            held += FailuresSoFar() == failuresBefore;
        }
    }
    const double minutes =
        std::chrono::duration<double, std::ratio<60>>(std::chrono::steady_clock::now() - start)
            .count();
    RecordProperty("operations", std::to_string(handOver_));
    RecordProperty("cases taken", std::to_string(taken));
    RecordProperty("held", std::to_string(held));
    std::cout << fmt::format(
        "Of the hand-over's {} operations, killed or cut there: {} taken here, {} held, in {:.1f} "
        "minutes\n",
        handOver_, taken, held, minutes);
}

INSTANTIATE_TEST_SUITE_P(Sample, FirstChildWalk, testing::ValuesIn(WalkShares(true, sampleCases)),
                         [](const auto& info) { return std::to_string(info.param.index); });
INSTANTIATE_TEST_SUITE_P(Whole, FirstChildWalk,
                         testing::ValuesIn(WalkShares(false, wholeWalkCases)),
                         [](const auto& info) { return std::to_string(info.param.index); });

}  // namespace
