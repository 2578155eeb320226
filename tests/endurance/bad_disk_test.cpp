#include <optional>
#include <set>

#include "game/content/packs/asset_bundle_manager.h"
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
        const auto before = children;
        const std::size_t firstEntry = log().size();
        const int count = Tell(story, std::nullopt);
        ASSERT_THAT(ErrorsSince(firstEntry), IsEmpty());
        ASSERT_GT(count, 0);
        RecordProperty("operations", count);

        for (const int turn : Turns(count, 3, static_cast<int>(GetParam()))) {
            children = before;
            const std::size_t entry = log().size();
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
        for (int retries = GetParam() == Trouble::Once ? 2 : 0;; --retries) {
            const auto hasEnded = [] { return IsOnMap() || RetryButton() || HasGivenUp(); };
            WaitFor("the map or a message", hasEnded);
            if (IsOnMap()) break;
            if (HasGivenUp()) return false;
            if (retries == 0 && GetParam() != Trouble::Once) return false;
            if (retries == 0) throw Error("Trying again does not help");
            Press(RetryButton());
        }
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
        if (Target::Find("Neutral")) return "Neutral";
        return Target::Find("Ok") ? "Ok" : nullptr;
    }

    void Prepare() {
        Device::EditFacts().space = StorageSpace{1000, 1000};
        if (!downloadsPack) return;
        LeaveOutBuiltInPack();
        StandInForMap();
    }

    /// Gives the number of operations. Of the log's many, only the first of each kind counts.
    int Tell(const std::function<void()>& story, std::optional<int> firstToFail) {
        RestoreData();
        operations_ = 0;
        FileFaults::Set([=, this, ofTheLog = std::set<Kind>(),
                         hasBegun = false](const FileOperation& operation) mutable {
            if (!operation.path.string().starts_with(commandLine.runtime.dataDir.string()))
                return FileFault::None;
            const bool adds = operation.kind == Kind::Write || operation.kind == Kind::Append ||
                              operation.kind == Kind::CreateFolder;
            if (GetParam() == Trouble::Full && !adds) return FileFault::None;

            const bool counts = operation.path.filename() != "debugger.log" ||
                                ofTheLog.insert(operation.kind).second;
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
        for (int attempt = 0; attempt < 2; ++attempt) {
            child->game.lifetimeRevenue += 10;
            if (child->Save()) children.back().earned = Earnings::Of(*child);
        }
    });
}

TEST_P(BadDisk, AMigration) {
    StartApp();
    for (const Child& child : children) {
        const auto save = SaveManager::ReadProfile(child.id);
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
    downloadsPack = true;
    FailEachOperationOf([this] { ReachMap(); });
}

INSTANTIATE_TEST_SUITE_P(Troubles, BadDisk, testing::ValuesIn(EnumValues<Trouble>()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
