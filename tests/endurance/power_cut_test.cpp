#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iterator>
#include <optional>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "game/save/save_manager.h"
#include "platform/async/wait.h"
#include "platform/core/call_stack.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/storage/file_faults.h"
#include "tests/endurance/household_test.h"
#include "tests/endurance/synced_disk.h"
#include "tests/harness/effort.h"
#include "tests/harness/robot/robot.h"

namespace {

using Kind = FileOperation::Kind;

/// What the playing process tells the test once a save is in its place.
struct Receipt {
    std::size_t child;
    Earnings earned;
};

/// When the power goes. Saving takes so little of the time that the clock alone would miss it.
struct Cut {
    /// Of play, from the start of the app.
    double seconds;
    /// If not 0, it lasts until so many more operations on anything but the log have begun. The
    /// last of them, if it is a write, gets half done.
    int operations;
};

class PowerCuts : public HouseholdTest {
protected:
    /// Has another process play until it is killed, notes the saves that it completed, and leaves
    /// the data folder as the disk would hold it after the power went.
    void PlayUntilCut(Cut cut, const Child& player) {
        ASSERT_TRUE(AwaitOnlyThread()) << "Other threads go on running";
        SyncedDisk disk(commandLine.runtime.dataDir);
        int told[2];
        ASSERT_EQ(::pipe(told), 0);
        std::fflush(nullptr);
        const pid_t process = ::fork();
        if (process == 0) PlayToDeath(cut, player, told[1]);
        ::close(told[1]);
        disk.Follow(told[0], [&](std::string_view message) {
            Receipt receipt;
            ASSERT_EQ(message.size(), sizeof receipt);
            std::memcpy(&receipt, message.data(), sizeof receipt);
            children.at(receipt.child).earned = receipt.earned;
            ++saves;
        });
        ::close(told[0]);
        int status = 0;
        ::waitpid(process, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        disk.Cut();
    }

    void StartAndReachMap() {
        StartApp();
        Launch();
        WaitFor("the map", [] { return Scenes::active()->name == "MapScene" && IsInGame(); });
    }

    int saves = 0;

private:
    /// A fork copies only this thread, but all that the others own: the copy would join threads
    /// that it does not have, such as those that decoded the last start's splash video.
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

    [[noreturn]] void PlayToDeath(Cut cut, const Child& player, int told) try {
        std::set_terminate([] {
            std::string why = "Terminated";
            try {
                if (const auto error = std::current_exception()) std::rethrow_exception(error);
            } catch (const std::exception& error) {
                why += fmt::format(" by {}: {}", Demangle(typeid(error).name()), error.what());
            } catch (...) {
            }
            GiveUp(why + '\n' + CallStack::Here().ToString());
        });
        SyncedDisk::Watch(commandLine.runtime.dataDir, told);
        StartApp();
        Log::onMessage.Subscribe(AppLifetime(), [](const LogEntry& entry) {
            if (IsSerious(entry)) GiveUp(entry.text + '\n' + entry.stackTrace);
        });
        WatchDisk(cut);
        KillAt(cut).Forget();

        Launch();
        WaitForGame();
        if (family().ProfileManager->current()->id() != player.id) SwitchTo(player);
        Robot robot(*this);
        while (robot.PlayMissions(1)) {
        }
        GiveUp(robot.Describe());
    } catch (const std::exception& error) {
        GiveUp(error.what());
    }

    static Task<> KillAt(Cut cut) {
        if (cut.operations > 0) co_return;
        co_await Until([cut] { return Time::realTime() >= cut.seconds; });
        // From another thread, so that it strikes anywhere within a frame.
        std::thread([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ::kill(::getpid(), SIGKILL);
        }).detach();
    }

    void WatchDisk(Cut cut) {
        FileFaults::Set([=, this, moved = std::optional<Receipt>(), isFlushed = false,
                         isDue = false](const FileOperation& operation) mutable {
            // A save is in its place once its folder has been flushed after the move, which the
            // operation after the flush shows.
            if (moved && isFlushed)
                SyncedDisk::Send({reinterpret_cast<char*>(&*moved), sizeof *moved});
            if (isFlushed) moved.reset();

            if (isDue) ::kill(::getpid(), SIGKILL);
            SyncedDisk::Tell(operation);
            isFlushed = moved && operation.kind == Kind::Flush;
            if (operation.kind == Kind::Move) moved = ReceiptFor(operation.path);
            if (operation.kind != Kind::Move && !isFlushed) moved.reset();

            const bool counts = Time::realTime() >= cut.seconds && cut.operations > 0 &&
                                operation.path.extension() != ".log";
            isDue = counts && --cut.operations == 0;
            return isDue && operation.kind == Kind::Write ? FileFault::Short : FileFault::None;
        });
    }

    std::optional<Receipt> ReceiptFor(const std::filesystem::path& file) const {
        if (!SaveManager::ProfileLoaded()) return {};
        const auto playing = SaveManager::currentProfile();
        if (file != playing->GetSaveFilePath()) return {};
        const auto child = std::ranges::find(children, playing->fileId, &Child::id);
        return Receipt{static_cast<std::size_t>(child - children.begin()), Earnings::Of(*playing)};
    }
};

TEST_F(PowerCuts, EveryNextStartWorksAndNoChildIsBehindTheirLastSave) {
    RaiseChildren();
    RandomGenerator whim(1);
    // A cut and the start after it take some seconds, so a thousand of them take over an hour.
    const TimeBudget budget(std::chrono::minutes(10), std::chrono::minutes(120));
    const auto start = std::chrono::steady_clock::now();
    int round = 0;
    for (; round < Effort(6, 1000) && !budget.IsSpent(); ++round) {
        // Some of the cuts come while the app is still starting.
        const Cut cut{.seconds = whim.Range(0.f, round % 3 == 0 ? 4.f : Effort(40, 90)),
                      .operations = round % 2 == 0 ? 0 : whim.Range(1, 25)};
        SCOPED_TRACE(
            fmt::format("cut {}: {:.1f} s, {} operations", round, cut.seconds, cut.operations));
        commandLine.runtime.seed = round;
        ASSERT_NO_FATAL_FAILURE(PlayUntilCut(cut, children[whim.Index(children.size())]));
        startTime = startTime + TimeSpan::FromHours(1);

        // On a copy, so that the next round too begins with what the cut left.
        KeepData();
        StartAndReachMap();
        ExpectNothingLost();
        RestoreData();
        ASSERT_FALSE(HasFailure());
        // The long form takes a while, so it shows how far it has got.
        if (IsLongRun() && (round + 1) % 50 == 0) {
            const auto minutes = std::chrono::duration<double, std::ratio<60>>(
                std::chrono::steady_clock::now() - start);
            fmt::print("{} cuts and {} saves after {:.1f} minutes\n", round + 1, saves,
                       minutes.count());
            std::fflush(stdout);
        }
    }
    RecordProperty("cuts", round);
    RecordProperty("saves", saves);
    EXPECT_GT(saves, 0);
    if (!IsLongRun()) return;

    StartAndReachMap();
    for (const Child& child : children) {
        SwitchTo(child);
        Robot robot(*this);
        EXPECT_TRUE(robot.PlayMissions(2)) << child.nickname << ": " << robot.Describe();
    }
    // An hour of cuts is too long to repeat, so what they left outlives the test.
    if (HasFailure()) {
        const auto left =
            std::filesystem::temp_directory_path() / fmt::format("tumo-power-cuts-{}", ::getpid());
        std::filesystem::copy(temporaryFolder() / "kept", left,
                              std::filesystem::copy_options::recursive);
        ADD_FAILURE() << "The data as the cuts left it is in " << left
                      << ", for tumo-drive --data-dir";
    }
}

}  // namespace
