/*
 * Checks how a child's save travels between a device and the cloud, and which copy wins when the
 * two differ. The fixture leaves one child with one star on both sides. A test then starts the app
 * under another device name, which has saves of its own, or moves the child on with PlayTo, and
 * compares the device's count from StarsOf with the store's from CloudStarsOf. Tests that change
 * the store hold backend.Lock() while they do so. The focus trigger is tested on a synchronizer
 * built from stubs, and the order of two saves on bare commits.
 */
#include <random>

#include "family/profiles/cloud/profile_cloud_synchronizers.h"
#include "family/profiles/system/profile_sync_triggers.h"
#include "game/foundation/config/build_variation.h"
#include "game/foundation/config/globals.h"
#include "game/profiles/profile_commit.h"
#include "platform/async/delayed_call.h"
#include "platform/core/time.h"
#include "platform/crypto/crypto.h"
#include "platform/net/http.h"
#include "platform/runtime/application.h"
#include "platform/scene/template.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"
#include "services/views/spinners/spinner_templates.h"
#include "services/views/spinners/spinner_view.h"
#include "tests/game/children/children_test.h"

using testing::DoubleNear;
using testing::ElementsAre;

namespace {

// The id that the first child created gets, so SetUp has to create Ada before anyone else.
constexpr const char* ada = "child-1";
constexpr const char* stateGrants = "/v2/storage/.*/state";

/// Begins with Ada on the tablet's map, her one star in the cloud.
class CloudSave : public ChildrenTest {
protected:
    // The requests made so far are dropped at the end, so that a test which counts requests counts
    // just its own.
    void SetUp() override {
        StartOnline();
        OpenMenu();
        CreateChild("Ada");
        PlayTo(1);
        ASSERT_EQ(CloudStarsOf(ada), 1);
        backend.ClearRequests();
    }

    void PlayOn(const std::string& device) {
        StartOnline(device);
        OpenMenu();
        Choose(1);
    }

    /// Leaves the cloud as if another device had got this far, while this one goes on running.
    void AdvanceElsewhere(int stars) {
        // The stars are raised on the profile read here and nothing writes it back, so the device
        // keeps its own count while the store gets data and metadata that agree with each other.
        const auto save = SaveManager::ReadProfile(ada);
        save->game.starsEarned = stars;
        const ProfileCommit commit(*save);
        StoredMetadata metadata;
        for (const auto& [key, value] : commit.metadata) metadata[key] = *value;
        const auto lock = backend.Lock();
        store.Put(BlobName(ada), commit.data, metadata);
    }
};

// First more stars win, then a higher generation does, even with no stars at all.
TEST_F(CloudSave, TheInstallationThatIsBehindPullsAndReloads) {
    PlayOn("phone");
    EXPECT_EQ(SaveManager::currentProfile()->game.starsEarned, 1);
    PlayTo(10);

    // Out of reach at first, so that the game is running by the time the two are compared.
    StartOnline("tablet");
    // Without a count the fault lasts until ClearFaults, so the tablet enters the game with its
    // old single star instead of pulling the phone's ten.
    backend.Inject({.kind = BackendFault::Drop, .path = stateGrants});
    Await(family().GoToGame());
    backend.ClearFaults();
    // Nine stars are still fewer than the ten in the cloud, so this comparison makes the tablet
    // pull and boot again with ten.
    PlayTo(9);
    EXPECT_EQ(ActiveScene(), "BootScene");
    EXPECT_EQ(SaveManager::currentProfile()->game.starsEarned, 10);

    // The tablet now leads with 500 stars. The phone pulls them and starts over in generation 2
    // with none, and the tablet has to accept 0 in place of 500.
    PlayTo(500);
    PlayOn("phone");
    PlayTo(0, 2);
    PlayOn("tablet");
    EXPECT_EQ(SaveManager::currentProfile()->dataGeneration, 2);
    EXPECT_EQ(StarsOf(ada), 0);
}

TEST_F(CloudSave, TheRealMapHandsItOverOnceItHasSettled) {
    // WriteSave changes the file without uploading it, so the second star can reach the cloud only
    // through what the map does.
    WriteSave(ada, 2);
    ASSERT_TRUE(SaveManager::ChangeProfile(ada));
    OpenScene("MapScene");
    EXPECT_TRUE(RunUntil([&] { return CloudStarsOf(ada) == 2; }, 60));
}

TEST_F(CloudSave, WhatWasPulledCanBeUploadedAgain) {
    OpenMenu();
    PlayOn("phone");
    {
        // The block releases the lock before the synchronization below needs the backend to
        // answer.
        const auto lock = backend.Lock();
        store.blobs.clear();
    }
    Await(family().ProfileManager->Synchronize());
    EXPECT_EQ(CloudStarsOf(ada), 1);
    // The metadata is a blob of its own and was cleared too, so the upload must bring back both.
    EXPECT_TRUE(store.blobs.contains(BlobName(ada, "metadata")));
}

TEST_F(CloudSave, IsCheckedOnAReturnToTheMapButNotWhileBootingOrInTheMenu) {
    WriteSave(ada, 2);
    ReturnToForeground();
    EXPECT_EQ(CloudStarsOf(ada), 2);

    // The third star is written once and stays on the device through both scenes, so a cloud count
    // of 2 means that no upload took place.
    WriteSave(ada, 3);
    for (const char* scene : {"BootScene", "ZevrinFamilyGameMenu"}) {
        OpenScene(scene);
        ReturnToForeground();
        EXPECT_EQ(CloudStarsOf(ada), 2) << scene;
    }
}

TEST_F(CloudSave, ASaveIsKeptOnlyInTheSaveFoldersAndTheCloud) {
    // The phone uploads and the tablet pulls, so a save has passed in both directions before the
    // log and the files are searched.
    PlayOn("phone");
    PlayTo(4);
    PlayOn("tablet");
    ASSERT_EQ(SaveManager::currentProfile()->game.starsEarned, 4);
    std::string save;
    {
        const std::string name = BlobName(ada);
        const auto lock = backend.Lock();
        save = store.blobs.at(name).bytes;
    }
    QuitApp();

    // A report is made of the log, and of the folder of the log file.
    std::vector<std::pair<std::string, std::string>> told;
    for (const LogEntry& entry : log()) told.emplace_back("the log", entry.text);
    for (const auto& file : Files::ListAll(temporaryFolder())) {
        // Just the files directly inside a folder named "saves" are exempt; any other file under
        // the temporary folder counts as told.
        const bool isSave = file.parent_path().filename() == "saves";
        if (!isSave && Files::Exists(file))
            told.emplace_back(file.string(), Files::ReadBytes(file));
    }
    // The 64 bytes around the centre also catch an excerpt, which a search for the whole save
    // would miss. For 1000 bytes they are 468 to 531. The save needs at least 64 bytes, or the
    // unsigned start would wrap round.
    const std::string middle = save.substr(save.size() / 2 - 32, 64);
    for (const std::string& content : {Crypto::ToBase64(save), save, middle}) {
        for (const auto& [where, text] : told)
            EXPECT_FALSE(Strings::Contains(text, content)) << where << " holds the save";
    }
}

TEST_F(CloudSave, ALostConnectionIsRetriedThreeTimes) {
    backend.Stop();
    PlayTo(2);
    std::vector<double> pauses;
    // Each turn notes the request count, waits for it to rise and records the pause. The fourth
    // wait sees no request for 60 seconds, far longer than the last pause of 20, and ends the
    // loop.
    while (true) {
        const int requests = Http::requestCount();
        const double since = Time::time();
        if (!RunUntil([&] { return Http::requestCount() > requests; }, 60)) break;
        pauses.push_back(Time::time() - since);
    }
    EXPECT_THAT(pauses, ElementsAre(DoubleNear(1, 0.3), DoubleNear(5, 0.3), DoubleNear(20, 0.3)));
    // Giving up on the cloud costs nothing on the device.
    EXPECT_EQ(StarsOf(ada), 2);
}

TEST_F(CloudSave, AnOverloadedStoreIsLeftAloneForAWhile) {
    // The status doubles as the number of stars. As 429 is more than the 1 from SetUp and 503 more
    // than 429, each round has something new to upload.
    for (const auto& [status, seconds] : {std::pair{429, 5}, {503, 15}}) {
        backend.Inject({.path = stateGrants, .times = 1, .status = status});
        PlayTo(status);
        backend.ClearRequests();
        // One second before the wait is over, a return to the foreground must not cause a request:
        // after 4 seconds for 429, after 14 for 503. One second later the same return uploads.
        RunFor(seconds - 1);
        ReturnToForeground();
        EXPECT_TRUE(backend.requests().empty()) << status;
        RunFor(1);
        ReturnToForeground();
        EXPECT_EQ(CloudStarsOf(ada), status);
    }
}

TEST_F(CloudSave, AnExpiredTokenIsRenewedOnceWithinTheCall) {
    accounts.ExpireAccessTokens();
    PlayTo(2);
    EXPECT_EQ(CloudStarsOf(ada), 2);
    // One renewal and no retry in the log show that the call itself recovered, not a later
    // attempt.
    EXPECT_EQ(backend.requests("/oauth/token").size(), 1);
    EXPECT_FALSE(Logged("SynchronizationRetryTrigger triggered"));
}

TEST_F(CloudSave, ACloudCopyThatIsNoSaveChangesNothing) {
    // The metadata promises nine stars against the device's one, so the device has a reason to
    // download. The loop then swaps the bytes and keeps that metadata.
    AdvanceElsewhere(9);
    ExpectError("");
    // A portal's page, and the empty object of a server that lost the file.
    for (const char* bytes : {"<html>", "{}"}) {
        {
            const auto lock = backend.Lock();
            store.Put(BlobName(ada), bytes, StoredMetadata(store.blobs.at(BlobName(ada)).metadata));
        }
        // The search begins at this entry, or the message from the first round would satisfy the
        // second.
        const std::size_t entry = log().size();
        ReturnToForeground();
        EXPECT_TRUE(std::any_of(log().begin() + entry, log().end(), [](const LogEntry& logged) {
            return logged.text.find("is not a save") != std::string::npos;
        })) << bytes;
        EXPECT_EQ(StarsOf(ada), 1) << bytes;
        EXPECT_EQ(ActiveScene(), "Settled map") << bytes;
    }
}

TEST_F(CloudSave, GoesWithAChildWhomTheParentDeletes) {
    StartOnline();
    auto& children = dynamic_cast<Zevrin::Profiles::SyncProfileManager&>(*family().ProfileManager);
    // Just the first DELETE fails. The save must outlive that failure, so that the second attempt
    // still has a child to delete; -1 then stands for no save.
    backend.Inject({.method = "DELETE", .times = 1});
    ExpectError("InternalServerError");
    EXPECT_THROW(Await(children.SynchronizedDelete(children.Get(ada))), HttpError);
    EXPECT_EQ(StarsOf(ada), 1);
    Await(children.SynchronizedDelete(children.Get(ada)));
    EXPECT_EQ(StarsOf(ada), -1);
}

TEST_F(CloudSave, TwoInstallationsAgreeOnceAnUnreliableServerBehavesAgain) {
    ExpectError("");
    PlayOn("phone");
    // The seed is fixed and the numbers come from the generator by remainder, not from a library
    // distribution, whose results may differ between platforms. Every run thus meets the same
    // faults.
    std::mt19937 random(7);
    // Both ends are included: upTo(3) gives 0, 1, 2 or 3.
    const auto upTo = [&](int most) { return static_cast<int>(random() % (most + 1)); };
    const auto misbehave = [&] {
        const BackendFault::Kind kinds[] = {BackendFault::Fail, BackendFault::Fail,
                                            BackendFault::Drop, BackendFault::Stall};
        const char* paths[] = {"/users/.*", "/v2/storage/.*", "/blobs/.*"};
        const char* methods[] = {"", "GET", "HEAD", "PUT"};
        const int statuses[] = {401, 404, 409, 429, 500, 503};
        backend.ClearFaults();
        // This ends a stall, so that the answer is only late.
        CancelDelayedCalls(&family());
        CallAfter(&family(), 2 + upTo(3), [&] { backend.ClearFaults(); });
        // Counts down to zero inclusive, so one to three faults are set.
        for (int i = upTo(2); i >= 0; --i) {
            backend.Inject({.kind = kinds[upTo(3)],
                            .path = paths[upTo(2)],
                            .method = methods[upTo(3)],
                            .times = 1,
                            .status = statuses[upTo(5)],
                            .atByte = 20});
        }
    };

    int furthest = 1;
    std::map<std::string, int> reached{{"tablet", 1}, {"phone", 1}};
    for (int round = 0; round < 12; ++round) {
        const std::string device = upTo(1) ? "tablet" : "phone";
        StartOnline(device);
        misbehave();
        OpenMenu();
        Choose(1);
        // A device may have pulled more than it had, but must never fall behind what it reached
        // itself.
        ASSERT_GE(StarsOf(ada), reached[device]) << "round " << round;
        misbehave();
        // Adds one to five stars, so each round makes progress that could get lost.
        PlayTo(StarsOf(ada) + 1 + upTo(4));
        RunFor(upTo(3));  // The app may well quit in the middle of a retry.
        reached[device] = StarsOf(ada);
        furthest = std::max(furthest, reached[device]);
    }

    backend.ClearFaults();
    // One pass is not enough. With 20 stars on the tablet and 25 on the phone, the tablet starts
    // first and cannot see the 25 until the phone has uploaded them; it gets them in the second
    // pass.
    for (const char* device : {"tablet", "phone"}) PlayOn(device);
    for (const char* device : {"tablet", "phone"}) {
        PlayOn(device);
        EXPECT_EQ(SaveManager::currentProfile()->game.starsEarned, furthest) << device;
    }
}

TEST_F(CloudSave, TheFocusTriggerChecksBehindASpinnerAfterALongerAbsence) {
    using namespace Quillnest::Views::Spinners;
    const auto spinner =
        Resources::LoadTemplate(largeSpinnerPath).Instantiate()->Get<SpinnerView>();
    const auto child = family().ProfileManager->current();
    using ZevrinFamily::Profiles::ProfileSyncStorageOnResume;
    const auto stub = std::make_shared<Zevrin::Sync::CloudStorageServiceStubWithRefresh>(
        "owner", std::make_shared<Zevrin::CloudStorage::Stubs::NetworkStub>(),
        std::make_shared<Zevrin::CloudStorage::Stubs::CloudStorageStub>());
    // The focus trigger is the only one given, so nothing else can start the check that the
    // spinner stands for.
    const auto synchronizer = std::make_shared<Zevrin::Profiles::ProfileStateCloudSynchronizer>(
        child, family().ProfileStateManagerFactory(child), stub,
        Zevrin::Sync::Triggers{std::make_shared<ProfileSyncStorageOnResume>(
            spinner, family().ProfileSessionManager, ProfileSyncStorageOnResume::Settings())},
        Zevrin::Sync::CloudStorageSynchronizer::Settings());
    synchronizer->Initialize();

    // The two absences lie on either side of the five seconds from which the trigger shows its
    // spinner.
    for (const double absence : {4.9, 5.1}) {
        Application::SetFocused(false);
        RunFor(absence);
        Application::SetFocused(true);
        RunFor(0.9);
        EXPECT_EQ(spinner->visible(), absence > 5);
    }
    // The spinner was still up 0.9 seconds after the return and must be gone at 1.1.
    RunFor(0.2);
    EXPECT_FALSE(spinner->visible());
    EXPECT_EQ(synchronizer->state(), Zevrin::Sync::SynchronizationState::Synchronized);
}

using SaveOrder = AppTest;

TEST_F(SaveOrder, GoesByFormatThenGenerationThenStarsThenGold) {
    using enum Zevrin::Sync::ICommit::Order;
    struct Save {
        int format, generation, stars, gold;
    };
    const auto commit = [](Save numbers) {
        Profile save;
        save.fileId = "a";
        save.dataFormatInt = numbers.format;
        save.dataGeneration = numbers.generation;
        save.game.starsEarned = numbers.stars;
        save.game.lifetimeRevenue = numbers.gold;
        return ProfileCommit(save);
    };
    // The build's own format is 2, which is why a remote save of format 3 means an outdated
    // client, while one of format 1 is merely compared.
    Globals::currentBuildVariation()->dataFormatInt = 2;
    // Each case lets an earlier number outvote the later ones. A local {1, 2, 5, 5} loses to {2,
    // 1, 0, 0} on format alone, and gold decides only between equal stars, as with 100 against
    // 120.
    const std::tuple<Save, Save, Zevrin::Sync::ICommit::Order> cases[] = {
        {{2, 1, 5, 5}, {2, 1, 5, 5}, Same},
        {{2, 1, 5, 5}, {3, 1, 0, 0}, OutdatedClient},
        {{1, 2, 5, 5}, {2, 1, 0, 0}, RemoteIsNewer},
        {{2, 1, 5, 5}, {1, 1, 6, 0}, RemoteIsNewer},
        {{2, 2, 0, 0}, {2, 1, 500, 9}, LocalIsNewer},
        {{2, 1, 10, 0}, {2, 1, 9, 99}, LocalIsNewer},
        {{2, 1, 9, 100}, {2, 1, 9, 120}, RemoteIsNewer},
    };
    for (const auto& [local, remote, order] : cases)
        EXPECT_EQ(commit(local).CompareTo(commit(remote)), order);
    // A commit without any metadata has no numbers to compare, so it is refused instead of
    // counting as older.
    EXPECT_THROW(commit({}).CompareTo(Zevrin::Sync::Commit({})), FormatError);
}

}  // namespace

namespace {

// Ada, Bo and Cy end with 1, 3 and 5 stars, so the count alone tells whose save is loaded after
// the restart.
TEST_F(CloudSave, AChildWhomASynchronizationRemovesLeavesTheOneWhoPlayedLastBeforeThemPlaying) {
    OpenMenu();
    CreateChild("Bo");
    const std::string bo = family().ProfileManager->current()->id();
    PlayTo(3);
    OpenMenu();
    CreateChild("Cy");
    const std::string cy = family().ProfileManager->current()->id();
    PlayTo(5);
    // The account's list leaves Cy out while Cy's own record still answers, so that the last
    // synchronization of Cy succeeds and they are removed.
    backend.Route("GET", ".*/family",
                  BackendResponse::Json(R"({"profiles":[{"id":")" + std::string(ada) +
                                        R"(","nickname":"Ada"},{"id":")" + bo +
                                        R"(","nickname":"Bo"}]})"));
    Await(family().ProfileManager->Synchronize());
    ASSERT_FALSE(family().ProfileManager->Get(cy));
    // The list keeps its current child, as removing one leaves it.
    EXPECT_EQ(family().ProfileManager->GetState().current, cy);

    // The restart finds a current id that is no longer in the list and has to settle on Bo, who
    // played after Ada.
    StartOnline();
    Await(family().GoToGame());
    RunFor(1);
    EXPECT_EQ(ActiveScene(), "BootScene");
    ASSERT_TRUE(family().ProfileManager->current());
    EXPECT_EQ(family().ProfileManager->current()->id(), bo);
    ASSERT_TRUE(SaveManager::ProfileLoaded());
    EXPECT_EQ(SaveManager::currentProfile()->fileId, bo);
    EXPECT_EQ(SaveManager::currentProfile()->game.starsEarned, 3);
    EXPECT_EQ(StarsOf(ada), 1);
    EXPECT_FALSE(SaveManager::ProfileExists("auto")) << "Nobody starts as a new player";
}

}  // namespace
