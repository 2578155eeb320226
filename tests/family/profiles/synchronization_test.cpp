/*
 * Runs the synchronizers of saves, metadata and profiles against a scripted cloud and a stub
 * service. Several devices are modelled as separate Save objects, or separate lists, that share
 * the fixture's one cloud and one service, so what one device pushes the next can pull. A typical
 * test sets up failures, runs a synchronizer to its end state and then looks at the local commit,
 * the fault and the calls that the cloud received. Retries come due while RunFor lets time pass.
 */
#include "family/profiles/cloud/profile_cloud_synchronizers.h"
#include "family/profiles/cloud/profile_service_synchronizer.h"
#include "family/profiles/cloud/sync_profile_manager.h"
#include "family/profiles/model/profile_service_stub.h"
#include "family/profiles/sync/composite_synchronizer.h"
#include "family/profiles/sync/synchronization_triggers.h"
#include "platform/core/time.h"
#include "platform/net/http.h"
#include "platform/runtime/application.h"
#include "services/cloudstorage/exceptions.h"
#include "tests/harness/app_test.h"

using namespace Zevrin::CloudStorage;
using namespace Zevrin::Profiles;
using namespace Zevrin::Sync;
using enum SynchronizationState;
using testing::DoubleNear;
using testing::ElementsAre;

namespace {

constexpr int noAnswer = 0;

/// A save that is ordered by its stars. One of 99 stars is from a later version of the game.
class Stars final : public ICommit {
public:
    explicit Stars(int count) {
        // The count goes into both: in a comparison the local side is read from its data, the
        // remote side from its metadata.
        data = std::to_string(count);
        metadata.Set("stars", data);
    }
    explicit Stars(const ICommit& pulled) : ICommit(pulled) {}

    Order CompareTo(const ICommit& remote) const override {
        const int theirs = std::stoi(*remote.metadata.At("stars"));
        const int ours = std::stoi(data);
        // Tested before equality, so even a device that has 99 itself is told that it is outdated.
        if (theirs == 99) return Order::OutdatedClient;
        return ours == theirs  ? Order::Same
               : ours < theirs ? Order::RemoteIsNewer
                               : Order::LocalIsNewer;
    }
};

class Save final : public IProfileStateManager {
public:
    CommitPtr GetState() override { return commit; }
    void SetState(CommitPtr next) override {
        // Fails before the assignment, so the old commit survives a full disk; clearing with null
        // still works then.
        if (next && isDiskFull) throw Error("disk full");
        // Wrapped anew as Stars, so that a commit from the cloud is ordered by its stars the next
        // time it is compared.
        commit = next ? std::make_shared<Stars>(*next) : nullptr;
    }
    void KeepAside(std::string_view) override { commit = nullptr; }
    void KeepCopyAside(std::string_view) override {}
    void Dispose() override {}

    CommitPtr commit;
    bool isDiskFull = false;
};

/// The in-memory store behind a script: each call takes the next status, and fails with it.
class ScriptedCloud final : public ICloudStorageServiceWithRefreshableToken {
public:
    ICloudStorageService& store() override {
        // Noted before the script is consulted, so failed calls count too. Each use of store()
        // takes one status; once the script is empty, calls reach the stub.
        calls.push_back(Time::time());
        if (failures.empty()) return *real;
        const int status = failures.front();
        failures.pop_front();
        if (status == noAnswer) throw CloudStorageNetworkException("down");
        throw CloudStorageBackendException(HttpStatusCode(status), "refused");
    }
    Task<> RefreshToken(CancellationToken) override {
        ++renewals;
        return Task<>::Completed();
    }

    std::shared_ptr<Stubs::CloudStorageServiceStub> real =
        std::make_shared<Stubs::CloudStorageServiceStub>(
            "parent", std::make_shared<Stubs::NetworkStub>(0.05f),
            std::make_shared<Stubs::CloudStorageStub>());
    std::deque<int> failures;
    std::vector<double> calls;
    int renewals = 0;
};

/// Answers as the real service does about a child that it has deleted.
class ServiceWith404 final : public IProfileService {
public:
    Task<ProfilePtr> Create(std::string nickname, CancellationToken t) override {
        return stub->Create(nickname, t);
    }
    Task<ProfilePtr> Delete(ProfilePtr profile, CancellationToken t) override {
        return stub->Delete(profile, t);
    }
    Task<ProfilePtr> Update(ProfilePtr profile, CancellationToken t) override {
        return stub->Update(profile, t);
    }
    Task<std::vector<ProfilePtr>> GetProfiles(CancellationToken t) override {
        return stub->GetProfiles(t);
    }
    Task<ProfilePtr> Get(std::string id, CancellationToken t) override {
        // An unknown id gives a failed task with a 404 instead of reaching the stub; the other
        // methods pass straight through.
        if (std::ranges::count(stub->profiles, id, &Profile::id) > 0) return stub->Get(id, t);
        return Task<ProfilePtr>::Failed(std::make_exception_ptr(HttpError({.status = 404})));
    }

    std::shared_ptr<ProfileServiceStub> stub =
        std::make_shared<ProfileServiceStub>(std::vector<std::shared_ptr<Profile>>(), 0.1f);
};

class SynchronizationTest : public AppTest {
protected:
    // Takes `child` as it stands at the call, so once a test replaces `child`, later devices serve
    // the new one. Each call makes a separate synchronizer with its own state, even over the same
    // Save.
    SynchronizerPtr Device(const std::shared_ptr<Save>& of, Triggers triggers = {}) {
        auto made = std::make_shared<ProfileStateCloudSynchronizer>(
            child, of, cloud, triggers, CloudStorageSynchronizer::Settings{});
        made->Initialize();
        return made;
    }

    static std::shared_ptr<Save> SaveWith(int stars) {
        auto save = std::make_shared<Save>();
        save->commit = std::make_shared<Stars>(stars);
        return save;
    }

    static Triggers Retrying() {
        return {std::make_shared<SynchronizationRetryTrigger>(
            CloudStorageSynchronizerUtility::RetryTriggerDelays,
            CloudStorageSynchronizerUtility::RetryFilter)};
    }

    SynchronizationState Run(const SynchronizerPtr& synchronizer) {
        return Await(synchronizer->SynchronizeFromCurrentState());
    }

    /// The list of an installation on which every child has the one `save`.
    std::shared_ptr<SyncProfileManager> Installation() {
        // Captures the fixture, so the list must not outlive it. Each installation gets its own
        // ProfileManager but shares the service and the cloud, which makes two of them two
        // devices.
        const auto factory = [this](const ProfilePtr& profile) {
            return std::make_shared<CompositeSynchronizer>(
                std::vector<SynchronizerPtr>{
                    std::make_shared<ProfileServiceSynchronizer>(profile, service, Triggers(),
                                                                 SynchronizerBase::DebugSettings{}),
                    std::make_shared<ProfileMetadataCloudSynchronizer>(
                        profile, cloud, Triggers(), CloudStorageSynchronizer::Settings{}),
                    Device(save)},
                Triggers());
        };
        return std::make_shared<SyncProfileManager>(
            std::make_shared<ProfileManager>(6), service,
            std::make_shared<ProfileSynchronizerManager>(factory));
    }

    ProfilePtr child = std::make_shared<Profile>("7", "Åsa");
    std::shared_ptr<ScriptedCloud> cloud = std::make_shared<ScriptedCloud>();
    std::shared_ptr<ServiceWith404> service = std::make_shared<ServiceWith404>();
    std::shared_ptr<Save> save = SaveWith(5);
};

TEST_F(SynchronizationTest, TheSaveThatIsFurtherOnReachesEveryDevice) {
    const auto ahead = SaveWith(9);
    const auto fresh = std::make_shared<Save>();
    // In order: there is nothing to send, 5 is pushed, 9 replaces it, the device with 5 pulls 9,
    // and so does the one that had no save.
    for (const auto& each : {fresh, save, ahead, save, fresh})
        EXPECT_EQ(Run(Device(each)), Synchronized);
    EXPECT_EQ(save->commit->data, "9");
    EXPECT_EQ(fresh->commit->data, "9");
    EXPECT_EQ(Await(cloud->real->Read("7/com.zevrin.tumo/state")).file, "9");
}

TEST_F(SynchronizationTest, ALostConnectionIsRetriedAfter1And5And20SecondsAndThenNoMore) {
    // More failures than the 4 calls expected, so a fifth would fail and be recorded as well. Each
    // delay runs from the failure before it: 1, then 1 + 5 = 6, then 6 + 20 = 26, all well within
    // the 90 seconds.
    cloud->failures.assign(9, noAnswer);
    const auto device = Device(save, Retrying());

    EXPECT_EQ(Run(device), Faulted);
    RunFor(90);

    EXPECT_THAT(cloud->calls, ElementsAre(DoubleNear(0, 0.1), DoubleNear(1, 0.1),
                                          DoubleNear(6, 0.1), DoubleNear(26, 0.1)));
}

TEST_F(SynchronizationTest, ARefusalIsTriedAgainAtOnceAndThenByTheRetryTrigger) {
    const auto device = Device(save, Retrying());
    // The scripted 409 fails the first call, and the second, made within the same run, meets the
    // stub's own Conflict. That is why two calls are counted before the retry trigger has its turn
    // after 1 second.
    cloud->failures = {409};
    cloud->real->networkStub->httpStatusCode = HttpStatusCode::Conflict;
    EXPECT_EQ(Run(device), Faulted);
    EXPECT_EQ(cloud->calls.size(), 2u);

    cloud->real->networkStub->httpStatusCode = HttpStatusCode::OK;
    EXPECT_TRUE(RunUntil([&] { return device->state() == Synchronized; }, 2));
    EXPECT_FALSE(device->fault());
}

TEST_F(SynchronizationTest, SomeRefusalsBlockItsCallsForAWhile) {
    // The number is how long calls stay blocked, with 0 for a refusal that outlasts the test. For
    // 429 a run after 4.5 seconds faults without a new call and one after 5.5 succeeds; for 413 it
    // still faults after 61.
    for (const auto& [status, seconds] : {std::pair{429, 5}, {503, 15}, {413, 0}}) {
        const auto device = Device(save, Retrying());
        cloud->failures = {status};
        cloud->calls.clear();
        EXPECT_EQ(Run(device), Faulted);

        RunFor(seconds ? seconds - 0.5 : 60);
        EXPECT_EQ(Run(device), Faulted) << status;
        EXPECT_EQ(cloud->calls.size(), 1u) << status;

        RunFor(1);
        EXPECT_EQ(Run(device), seconds ? Synchronized : Faulted) << status;
    }
}

TEST_F(SynchronizationTest, A401RenewsTheTokenOnceWhateverCameBefore) {
    const auto device = Device(save);
    // The renewal and the repeated call both happen inside one run, so this 401 does not show in
    // its result.
    cloud->failures = {401};
    EXPECT_EQ(Run(device), Synchronized);
    EXPECT_EQ(cloud->renewals, 1);

    cloud->failures = {500, 500, 401};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Run(device), Faulted);
        RunFor(16);
    }
    EXPECT_EQ(Run(device), Synchronized);
    EXPECT_EQ(cloud->renewals, 2);
}

TEST_F(SynchronizationTest, ANewRequestCancelsTheRunningOne) {
    const auto device = Device(save);
    const auto first = device->SynchronizeFromCurrentState();
    const auto second = device->SynchronizeFromCurrentState();

    // Lets the cancellation come through. The end of the first run must not clear isSynchronizing,
    // which by then belongs to the second.
    RunFrames();
    EXPECT_TRUE(first.isCancelled());
    EXPECT_TRUE(device->isSynchronizing());
    EXPECT_EQ(Await(second), Synchronized);
    EXPECT_FALSE(device->isSynchronizing());
}

TEST_F(SynchronizationTest, ASaveFromALaterVersionIsNeitherPulledNorOverwrittenNorRetried) {
    // Puts 99 stars in the cloud. The device with 5 then makes the one call that tells it so, and
    // 30 seconds are enough to show that none of the retries, the last due at 26, takes place.
    Run(Device(SaveWith(99)));
    const auto device = Device(save, Retrying());
    cloud->calls.clear();

    EXPECT_EQ(Run(device), Faulted);
    RunFor(30);

    EXPECT_TRUE(Errors::As<OutdatedClientSynchronizationException>(device->fault().error()));
    EXPECT_EQ(cloud->calls.size(), 1u);
    EXPECT_EQ(save->commit->data, "5");
}

TEST_F(SynchronizationTest, ReturningToTheForegroundSynchronizesOutsideTheListedScenes) {
    const auto device = Device(
        save, {std::make_shared<OnApplicationResumedTrigger>(std::vector<std::string>{"Empty"})});
    // Gives the run a second to finish. The listed scene has to come first, as None shows that
    // nothing ran only while no earlier run has left its state.
    const auto resume = [&] {
        Application::SetPaused(true);
        Application::SetPaused(false);
        RunFor(1);
        return device->state();
    };

    OpenScene("Empty");
    EXPECT_EQ(resume(), None);
    OpenScene([] {});
    EXPECT_EQ(resume(), Synchronized);
}

TEST_F(SynchronizationTest, AChildIsRemovedOnlyOnceItsSaveIsSafe) {
    const auto children = Installation();
    child = Await(children->SynchronizedCreate("Åsa"));
    Await(children->Synchronize(child));

    // An error that nobody foresaw, after a success: the old state must not pass for a new one.
    Run(Device(SaveWith(8)));
    // The cloud now holds 8 against 5 here, so removal first has to pull, and storing what it
    // pulled throws. Both the child and the save must still be there afterwards; the second
    // attempt, with room on the disk, removes them.
    save->isDiskFull = true;
    ExpectError("disk full");
    EXPECT_THROW(Await(children->SynchronizedRemove(child)), ProfileSynchronizationException);
    EXPECT_TRUE(save->commit && children->Contains(*child));

    save->isDiskFull = false;
    Await(children->SynchronizedRemove(child));
    EXPECT_FALSE(save->commit || children->Contains(*child));
}

TEST_F(SynchronizationTest, AChildDeletedElsewhereStaysAndDoesNotKeepNewOnesAway) {
    const auto children = Installation();
    child = Await(children->SynchronizedCreate("Åsa"));
    // Deleted at the service and not through the list, as another device would do, so Get answers
    // 404 for this child from now on.
    Await(service->Delete(child, {}));
    const ProfilePtr sibling = Await(service->Create("Bo", {}));

    Await(children->Synchronize());

    // Were the id reused, one child would satisfy both checks below.
    EXPECT_NE(sibling->id(), child->id());
    EXPECT_TRUE(children->Contains(*sibling) && children->Contains(*child));
    EXPECT_TRUE(save->commit);
}

TEST_F(SynchronizationTest, ANicknameChangedOnOneDeviceReachesTheOther) {
    const auto here = Installation();
    const auto there = Installation();
    const std::string id = Await(service->Create("Åsa", {}))->id();
    Await(here->Synchronize());
    Await(there->Synchronize());

    here->Get(id)->nickname = "Åse";
    Await(here->Synchronize());
    Await(there->Synchronize());

    EXPECT_EQ(there->Get(id)->nickname, "Åse");
}

TEST_F(SynchronizationTest, DroppingASynchronizerOrQuittingDeletesNoSave) {
    cloud->failures = {noAnswer};
    // This synchronizer is a temporary, gone when the statement ends, with a retry due after 1
    // second; the 3 seconds carry the test past that moment.
    Run(Device(save, Retrying()));
    RunFor(3);
    const auto running = Device(save, Retrying());
    running->SynchronizeFromCurrentState().Forget();

    QuitApp();

    EXPECT_TRUE(save->commit);
}

}  // namespace
