/*
 * Runs the whole app against a local backend and checks what it sends to each service, what it
 * keeps on disk and what the parent sees. The Services fixture collects addresses in a settings
 * file, and Start launches the app with it; calling Start again in a test acts as a relaunch over
 * the same temporary folder. Faults injected into the backend stand for a failing or silent
 * service, and ExpectError names the error that the app is then to report. The tests at the end
 * use other settings or none, to show when a parent is asked for a rating and that nothing is sent
 * as shipped.
 */
#include "family/accounts/backend/backend_settings.h"
#include "family/shell/core/product_settings.h"
#include "family/shell/dialogs/rate_app_request.h"
#include "family/shell/services/ab_test_manager.h"
#include "family/shell/services/diagnostics_manager.h"
#include "family/shell/services/event_manager.h"
#include "family/shell/services/optional_service.h"
#include "family/shell/testing/qa_gui.h"
#include "game/flow/interface/mission_complete_screen.h"
#include "game/flow/ui_manager.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/device/device.h"
#include "platform/device/shared_keystore.h"
#include "platform/net/http.h"
#include "platform/net/reachability.h"
#include "platform/runtime/application.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "platform/storage/preferences.h"
#include "tests/backend/account_service.h"
#include "tests/backend/report_service.h"
#include "tests/backend/shell_services.h"
#include "tests/family/shell/shell_test.h"
#include "tests/harness/child.h"
#include "tests/harness/level_start.h"

namespace {

using namespace Zevrin::Family::UserDialogSystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// The whole app, with an address for every service.
class Services : public ShellTest {
protected:
    void SetUp() override {
        // This assignment replaces the whole backend section, so the event and split addresses
        // have to be added after it.
        settings["backend"] = ParseJson(accounts.Settings());
        settings["backend"]["zevrinEventEndPoint"] = backend.url("/events");
        settings["backend"]["splitToolEndPoint"] = backend.url("/split");
        settings["product"]["feedbackRelayHost"] = backend.url();
        settings["product"]["store"]["reviewAddress"] = "https://store.example/rate/{0}";
        settings["services"]["reports"]["endPoint"] = backend.url("/diagnostics");
    }

    void Start(bool isDevelopment = true) {
        commandLine.configFile = temporaryFolder() / "settings.json";
        // The file has to be written before StartApp. Changes that a test makes to the settings
        // later count from its next Start.
        Files::Replace(commandLine.configFile, WriteJson(settings));
        StartApp();
        Device::EditApp().isDevelopment = isDevelopment;
        SharedKeystore::UseFile(temporaryFolder() / "keystore.json");
        // Requests of an earlier launch are forgotten here, so a test that calls Start twice
        // counts only those of the latest launch. Injected faults are not cleared and stay in
        // force across a Start.
        backend.ClearRequests();
        Play();
        Settle();
    }

    void Settle() {
        // The first frames let calls that were just asked for get under way, since otherwise the
        // network could look idle too early. The last ones let the app act on the replies.
        RunFrames(2);
        WaitFor("the network", [] { return !Http::isBusy(); });
        RunFrames(2);
    }

    void AskForRating() {
        // The rating stays empty until the dialog gives its answer, so a test can tell an open
        // question from an answered one.
        rating.reset();
        RateAppeDialogExtension::RequestRateApp(*family().UserDialogManager)
            .Subscribe(&family(), [this](RateAppDialogResult result) { rating = result; });
    }

    static void Reach(const std::string& milestone) {
        family().ZevrinEventManager->TriggerMilestoneEvent(milestone);
    }
    // Reads the file itself, so the tests see what would outlast the app and not what it holds in
    // memory.
    static std::string Queue() {
        return Files::ReadText(ZevrinEventManager::pathToQueuedZevrinEvents());
    }
    /// Once the queue is empty: the service has taken these milestones, each once and in order.
    void ExpectTaken(const std::vector<std::string>& milestones) {
        WaitFor("the queue", [] { return Queue() == "[]"; });
        Settle();
        // The backend's lock is held while the list of events is read.
        const auto lock = backend.Lock();
        ASSERT_EQ(services.events.size(), milestones.size());
        for (std::size_t i = 0; i < milestones.size(); ++i) {
            EXPECT_THAT(services.events[i],
                        HasSubstr(fmt::format(R"("milestone_name":"{}")", milestones[i])));
        }
    }

    // Members are initialised in the order of their declaration, so the backend must stand before
    // the services that are added to it.
    Backend backend;
    AccountService& accounts = backend.Add<AccountService>();
    ShellServices& services = backend.Add<ShellServices>();
    ReportService& reports = backend.Add<ReportService>();
    Json settings;
    std::optional<RateAppDialogResult> rating;
};

TEST_F(Services, MilestonesWaitOnTheDiskAndGoOneAtATimeInOrder) {
    Start();
    ExpectError("503");
    // No number of times is given, and the fault lasts until ClearFaults.
    backend.Inject({.path = "/events", .status = 503});
    for (const char* milestone : {"first", "second", "third"}) {
        Reach(milestone);
        EXPECT_THAT(Queue(), HasSubstr(milestone));
    }
    Settle();
    // Three milestones wait but a single request was made: the failed first one holds back those
    // behind it.
    EXPECT_EQ(backend.requests("/events").size(), 1u);
    const Json queued = ParseJson(Queue());
    ASSERT_EQ(queued.size(), 3u);
    // The doubled braces stand for single ones in the format string. The profile is auto because
    // no child has been added.
    EXPECT_EQ(WriteJson(queued[0]),
              fmt::format(R"({{"event_type":"[FAM] Milestone Reached","user_id":"{}",)"
                          R"("user_properties":{{}},"event_properties":{{"profile_id":"auto",)"
                          R"("app_name":"com.zevrin.tumo","milestone_name":"first",)"
                          R"("player_name":"","app_version":"{}"}}}})",
                          session().userId(), Device::app().version));

    // The fault goes before the relaunch, which then sends what the file still holds without any
    // new milestone.
    backend.ClearFaults();
    Start();
    WaitFor("the queue", [] { return Queue() == "[]"; });
    const auto posts = backend.requests("/events");
    ASSERT_EQ(posts.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The queued entries are sent exactly as they were stored, each in a request of its own.
        EXPECT_EQ(posts[i].body, WriteJson(queued[i]));
        EXPECT_EQ(posts[i].headers.Get("Authorization"), "Bearer " + session().token.access_token);
    }
}

TEST_F(Services, AMilestoneWhoseSendWasCutOffGoesOnceBeforeTheNext) {
    Start();
    ExpectError("Request timeout");
    backend.Inject({.kind = BackendFault::Stall, .path = "/events", .times = 1});
    Reach("first");
    // Long enough for the stalled request to run into its time limit. It is not repeated by
    // itself: the backend still counts one request, and the milestone stays queued until the next
    // one sets off the sending.
    RunFor(35);
    EXPECT_THAT(backend.requests("/events"), testing::SizeIs(1));
    EXPECT_THAT(Queue(), HasSubstr("first"));

    Reach("second");
    ExpectTaken({"first", "second"});
}

TEST_F(Services, AMilestoneWhoseSendWasCancelledGoesOnceBeforeTheNext) {
    Start();
    // The first send is one that the test cancels; the rest go to the service.
    std::optional<TaskSource<HttpResponse>> first;
    // Puts in a manager whose sender the test controls. The first call fills the optional and
    // returns a task that never reaches the network; later calls find it filled and go through the
    // ordinary sender.
    family().ZevrinEventManager = std::make_shared<ZevrinEventManager>(
        &family(), backend.url("/events"), [&first](HttpRequest request) {
            if (first) return OptionalService::Send(std::move(request));
            return first.emplace().task();
        });
    Reach("first");
    // A filled optional proves that the manager did try to send.
    ASSERT_TRUE(first);
    first->Cancel();
    RunFrames(2);
    EXPECT_THAT(Queue(), HasSubstr("first"));
    EXPECT_THAT(backend.requests("/events"), testing::IsEmpty());

    Reach("second");
    ExpectTaken({"first", "second"});
}

TEST_F(Services, MilestonesLeftForDaysGoWithARenewedToken) {
    settings["backend"]["zevrinEventEndPoint"] = "";
    Start();
    Reach("first");
    // Read while the app still runs, because the session is reached through its manager.
    const std::string oldToken = session().token.access_token;
    QuitApp();

    // The next launch happens three days later, and the waiting milestone must then carry another
    // token than the one in use when it was reached.
    startTime = startTime + TimeSpan::FromDays(3);
    settings["backend"]["zevrinEventEndPoint"] = backend.url("/events");
    Start();
    EXPECT_EQ(Queue(), "[]");
    EXPECT_NE(backend.requests("/events").at(0).headers.Get("Authorization"), "Bearer " + oldToken);
}

TEST_F(Services, ADamagedQueueIsLoggedAndReplaced) {
    // The broken text is in place before the launch, so the app meets it when it loads the queue.
    // The new milestone below must still be sent and leave an empty list behind.
    Files::Replace(ZevrinEventManager::pathToQueuedZevrinEvents(), "[{");
    ExpectError("LoadUnsentEvents decoding json:[{  Exception:");
    Start();
    Reach("first");
    WaitFor("the queue", [] { return Queue() == "[]"; });
}

TEST_F(Services, ExperimentGroupsAreKeptThroughAFailedFetch) {
    // Only map_experiment can be looked up afterwards. The entry called other and the one whose
    // value is a number both count as absent.
    services.assignment =
        R"({"content": {"map_experiment": "B", "other": "C", "count_experiment": 3}})";
    Start();
    EXPECT_THAT(backend.requests("/split").at(0).target,
                testing::EndsWith("&primary_usage=social&lang=en&app_store="));

    ExpectError("500");
    // Injected before the launch, so the second fetch fails and B can only come from what the
    // first launch kept.
    backend.Inject({.path = "/split"});
    Start();
    EXPECT_TRUE(Logged("Get SplitTool A/B groups Failed"));
    EXPECT_EQ(family().ABTestingManager->GetExperimentValue("map_experiment"), "B");
    ExpectError("non existent A/B experiment");
    EXPECT_FALSE(family().ABTestingManager->GetExperimentValue("other"));
    EXPECT_FALSE(family().ABTestingManager->GetExperimentValue("count_experiment"));
}

TEST_F(Services, FeedbackIsWrittenAboveTheCurtainAndOutlivesTheScene) {
    Start();
    // The curtain stays closed from here on, so each press below shows that the dialog lies above
    // it.
    TransitionManager::instance->Close(0, [] {});
    RunFor(2);
    AskForRating();
    Press("Buttons/No");
    Press("FeedbackPanel/Close");
    EXPECT_EQ(rating, RateAppDialogResult::FeedbackSkipped);

    AskForRating();
    WaitFor("Buttons/No");
    // Escape acts like No here: it leads on to the feedback panel, where Submit can be pressed.
    PressKey(KeyCode::Escape);
    Press("Submit");
    // Submitting without any text gives no answer, and the panel stays open.
    EXPECT_FALSE(rating);
    Press("Review");
    EXPECT_TRUE(Input::keyboardRequest());
    Type("More trolls");
    RunFrames(2);
    // With the request stalled, the answer on the next lines cannot have waited for the reply. The
    // scene is then replaced while the request is still open, and the reply must be handled all
    // the same.
    backend.Inject({.kind = BackendFault::Stall, .path = "/review"});
    Tap("Submit");
    EXPECT_EQ(rating, RateAppDialogResult::FeedbackSubmitted);
    OpenScene([] {});
    backend.ClearFaults();
    WaitFor("the reply", [&] { return Logged("SlackMessageSender response:ok"); });

    const BackendRequest post = backend.requests("/review").at(0);
    EXPECT_THAT(*post.headers.Get("Content-Type"), HasSubstr("multipart/form-data; boundary=\""));
    EXPECT_EQ(post.parts.front().content, "More trolls");
    EXPECT_EQ(post.form.at("zUserID"), session().userId());
}

TEST_F(Services, YesOpensTheStoresReview) {
    Start();
    AskForRating();
    Press("Buttons/Yes");
    EXPECT_EQ(rating, RateAppDialogResult::RatingRequested);
    EXPECT_THAT(Device::openedUrls(), ElementsAre("https://store.example/rate/com.zevrin.tumo"));

    // Without a store there is no page to open, and Yes reports an error instead.
    family().Settings->store = {};
    ExpectError("error:StoreNotFound");
    AskForRating();
    Press("Buttons/Yes");
}

TEST_F(Services, AReportIsAskedForAndItsOutcomeShown) {
    Start();
    const auto send = [] {
        return family().DiagnosticsManager->SendReportWithUserDialog("Hi", true);
    };
    // The pauses around the tap give each dialog time to come up and to go.
    const auto answer = [&](const char* caption) {
        Settle();
        RunFor(1);
        Tap(Captioned(caption));
        RunFor(1);
    };
    const Task<> declined = send();
    answer("Cancel");
    // Declining is a normal end of the task and not a failure, and nothing is sent.
    EXPECT_TRUE(declined.succeeded());
    EXPECT_TRUE(backend.requests("/diagnostics").empty());

    const Task<> sent = send();
    answer("OK");
    // The first OK agrees to the sending, the second closes the dialog that shows the outcome.
    answer("OK");
    EXPECT_TRUE(sent.succeeded());
    const auto parts = backend.requests("/diagnostics").at(0).parts;
    std::vector<std::string> firstValues;
    // Picks the message, the user, the profile and the environment by their place among the parts,
    // so the order of the parts matters to this test.
    for (int i : {1, 2, 4, 5}) firstValues.push_back(parts.at(i).content);
    EXPECT_THAT(firstValues, ElementsAre("Hi", session().userId(), "auto", "production"));
}

TEST_F(Services, TestersLinksAreHonouredOnlyInDevelopment) {
    // One link carries three orders. Outside development only the first has an effect: the panel
    // opens, but no report is sent and the secret is left alone.
    const std::string link = "tumo://open?qa=1&SEND-DIAGNOSTICS&DeleteDeviceSecret=1";
    Start(/*isDevelopment=*/false);
    // Play has made requests of its own, and these must not be mistaken for ones caused by the
    // link.
    backend.ClearRequests();
    Device::onDeepLink.Raise(link);
    Settle();
    EXPECT_TRUE(QAGUI::Active());
    EXPECT_THAT(QAGUI::text(), HasSubstr(" uuid: " + session().userId()));
    EXPECT_TRUE(backend.requests().empty());

    Start();
    Device::onDeepLink.Raise("tumo://open?SEND-DIAGNOSTICS");
    Settle();
    EXPECT_EQ(backend.requests("/diagnostics").at(0).form.at("message"), "Sent with deeplink");
    // Kept before the deletion, since the check of the keystore file below needs the old value.
    const std::string secret = session().deviceSecret;
    Device::onDeepLink.Raise("tumo://open?DeleteDeviceSecret=1");
    WaitFor("the end", Application::isQuitting);
    EXPECT_EQ(session().deviceSecret, "");
    EXPECT_THAT(Files::ReadText(temporaryFolder() / "keystore.json"), Not(HasSubstr(secret)));

    ExpectError("User has lost their device secret!");
    Start();
    // The launch after the deletion reports the loss and then goes on with a new secret.
    EXPECT_NE(session().deviceSecret, "");
}

TEST_F(Services, TheStubEnvironmentReachesNoneOfThem) {
    // The addresses of SetUp remain in the settings, so it is the environment alone that keeps the
    // app from using them.
    settings["backend"]["backendEnvironment"] = "stub";
    Start();
    Reach("first");
    EXPECT_EQ(Http::requestCount(), 0);

    // With no relay to write to, no is an answer of its own.
    AskForRating();
    Press("Buttons/No");
    EXPECT_EQ(rating, RateAppDialogResult::FeedbackSkipped);
    EXPECT_FALSE(Target::Find("Review"));
    family().DiagnosticsManager->SendReport("Hi").Forget();
    Settle();
    EXPECT_TRUE(Captioned(family().LocalizeText("not_connected_to_internet")));
    EXPECT_TRUE(backend.requests().empty());
    // The milestone is not lost: it waits in the file although nothing was sent.
    EXPECT_THAT(Queue(), HasSubstr("first"));
}

/// A child's fourth win, after which a parent may be asked about the app.
class FourthWin : public ShellTest {
protected:
    /// Whether a parent was asked.
    bool IsAsked() {
        Play();
        const auto child = family().ProfileManager->current();
        // A current child plays under its own id, and without one the save is auto.
        StartChild(Language::US_English, {.fileId = child ? child->id() : "auto"});
        StartLevel(*this, "Mossy Hollow", MissionWith({"dog"}));
        // These add up to three wins, so the one shown next is the fourth.
        SaveManager::currentProfile()->map.missionsCompletedInEachWorld = {2, 1, 0};
        UIManager::Instance->ShowMissionCompleteScreen();
        WaitFor("the win", MissionCompleteScreen::isShowing);
        // Waits for either outcome. Waiting for the question alone would fail with a timeout when
        // nobody is asked.
        WaitFor("the question or the map",
                [] { return Target::Find("Buttons/Yes") || !MissionCompleteScreen::isShowing(); });
        return static_cast<bool>(Target::Find("Buttons/Yes"));
    }

    // Reads the stored count, which is 0 before any question and 1 after the first.
    static int AskedBefore() {
        return Preferences::GetInt(MissionCompleteScreen::reviewPreference);
    }
};

TEST_F(FourthWin, AsShippedNobodyIsAskedForAnAnswerThatWouldGoNowhere) {
    EXPECT_FALSE(IsAsked());
    EXPECT_EQ(AskedBefore(), 0);
}

TEST_F(FourthWin, WithAStoreAParentIsAskedAndYesOpensItsReview) {
    Json settings;
    // Only the store is set. A way to answer Yes is enough for the question to be asked.
    settings["product"]["store"]["reviewAddress"] = "https://store.example/rate/{0}";
    commandLine.configFile = temporaryFolder() / "settings.json";
    Files::Replace(commandLine.configFile, WriteJson(settings));
    StartApp();
    ASSERT_TRUE(IsAsked());
    Press("Buttons/Yes");
    EXPECT_THAT(Device::openedUrls(), ElementsAre("https://store.example/rate/com.zevrin.tumo"));
    WaitFor("the map", [] { return !MissionCompleteScreen::isShowing(); });
    EXPECT_EQ(AskedBefore(), 1);
}

TEST_F(ShellTest, AsShippedAParentGetsInByTouchAloneAndNothingIsSent) {
    Play();
    family().GoToProfileMenu();
    // The keys give 199, then 19 after Erase, and at last 1980, so the gate is passed without a
    // keyboard and with a correction on the way.
    for (const char* key : {"Key1", "Key9", "Key9", "Erase", "Key8", "Key0"}) Press(key);
    AddChild("Ada");
    EXPECT_TRUE(Logged("Create Profile"));
    EXPECT_TRUE(Logged("Choose Profile"));
    // The network is there, so the count of zero below is not due to a missing connection.
    EXPECT_TRUE(Network::isReachable());
    EXPECT_EQ(Http::requestCount(), 0);
}

TEST_F(ShellTest, ATesterChoosesTheEnvironment) {
    // Starting from qa makes sure that stub at the end comes from the presses below and was not
    // there before.
    BackendSettings::current().backendEnvironment = BackendEnvironment::qa;
    OpenScene(FamilyScenes::testConfiguration);
    for (const char* name : {"ClearData", "BackendDomains", "Option: stub",
                             "ProfileSynchronizationModes", "Option: Local", "Start"})
        Press(name);
    WaitForGame();
    EXPECT_EQ(family().Settings->backendEnvironment(), BackendEnvironment::stub);
    EXPECT_TRUE(Logged("Fresh session true"));
}

}  // namespace
