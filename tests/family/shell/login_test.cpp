/*
 * Takes the whole app through guest creation, sign-in, token refresh, account sharing between apps
 * and logout, against a local backend that keeps accounts, profiles and saves. SetUp adds the
 * services, writes their addresses to a settings file and starts the app; the helpers then play,
 * leave the game, sign in and add a child. The tests compare what the screens show with the
 * requests that the backend recorded, and since each Start clears that record, counts refer to the
 * latest start. After each test the debug log is searched for the secrets that the server gave
 * out.
 */
#include <set>

#include "family/accounts/login/logout_dialogs.h"
#include "family/shell/core/product_settings.h"
#include "game/save/save_manager.h"
#include "platform/device/device.h"
#include "platform/device/shared_keystore.h"
#include "platform/net/http.h"
#include "platform/net/http_listener.h"
#include "platform/net/reachability.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/text/strings.h"
#include "platform/ui/graphics/label.h"
#include "tests/backend/account_service.h"
#include "tests/backend/backend.h"
#include "tests/backend/blob_store.h"
#include "tests/backend/grant_service.h"
#include "tests/backend/profile_service.h"
#include "tests/family/shell/shell_test.h"
#include "tests/harness/child.h"

namespace {

using testing::HasSubstr;

constexpr const char* tokenPath = "/oauth/token";
constexpr const char* revokePath = "/oauth/revoke.*";

/// The whole app against the local server.
class Login : public ShellTest {
protected:
    // The services come first because Configure writes their addresses into the settings file, and
    // Start comes last because the app needs that file. Grants are given by the owner of a token,
    // whom the account service knows.
    void SetUp() override {
        backend.Add<GrantService>(backend.Add<BlobStore>()).ownerOf = [this](const auto& token) {
            return server.OwnerOf(token);
        };
        children = &backend.Add<ProfileService>(server);
        Configure(server.Settings());
        Start();
    }

    // Takes effect at the next start, so a test that calls it later has to start the app again.
    void Configure(const std::string& backendSettings) {
        commandLine.configFile = temporaryFolder() / "settings.json";
        Files::Replace(commandLine.configFile,
                       fmt::format(R"({{"backend": {}, "product": {{"logoutEnabled": true}},
                                        "profiles": {{"cloudStorageProduction": "{}"}}}})",
                                   backendSettings, backend.url()));
    }

    void TearDown() override {
        // Read before the base class tears the app and its folders down.
        const std::string file = Files::ReadText(Folders::persistent() / "data" / "debugger.log");
        ShellTest::TearDown();
        // Shows that the log was really written and read; an empty text would pass the search for
        // secrets below without proving anything.
        EXPECT_TRUE(Strings::Contains(file, "RunState"));
        // The server's own data is read here, so the backend is locked against requests that are
        // still being handled.
        const auto lock = backend.Lock();
        for (const std::string& secret : server.secrets)
            EXPECT_FALSE(Strings::Contains(file, secret) || Logged(secret)) << secret;
    }

    void Start() {
        StartApp();
        // The keystore lies outside the data folder of any one app, so apps started by StartAs
        // find the same accounts in it.
        SharedKeystore::UseFile(temporaryFolder() / "shared" / "keystore.json");
        backend.ClearRequests();
    }

    /// As another app on the same device.
    void StartAs(const std::string& app) {
        // A data folder of its own gives the app its own session and saves, while the keystore and
        // the backend stay the same.
        commandLine.runtime.dataDir = temporaryFolder() / app;
        Start();
    }

    /// Bo's creation loses its answer, and is tried again, once the app was closed if so asked.
    void ExpectOneChildAfterALostCreation(bool reopen) {
        ExpectError("| StatusCode :");
        Play();
        StartChild(Language::US_English, {.fileId = "auto", .stars = 7});
        LeaveGame();
        SignIn("ada@example.org");
        // The server handles the creation, but the connection breaks at the fifth byte of the
        // answer, once. The app therefore cannot tell whether the child was made.
        backend.Inject({.kind = BackendFault::Drop,
                        .path = "/users/[^/]+/family",
                        .method = "POST",
                        .times = 1,
                        .atByte = 5});
        Press("Nickname");
        Type("Bo");
        Press("Buttons/Create");
        Press("Ok");
        // Has to be read before the app is started again, since Start clears the recorded
        // requests.
        std::set<std::string> keys = CreationKeys();
        if (reopen) {
            Start();
            Launch();
            // A parent who is signed in but has no child yet is asked first.
            WaitFor("Year");
            Type("1985");
        }
        AddChild("Bo");

        keys.merge(CreationKeys());
        // The keys sent before and after are merged, so a single one left means that the retry
        // repeated the first key. By it the server can tell a repeated creation from a second
        // child.
        EXPECT_EQ(keys.size(), 1u);
        const auto lock = backend.Lock();
        const auto& made = children->families.at(session().userId());
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].nickname, "Bo");
        EXPECT_EQ(family().ProfileManager->current()->id(), made[0].id);
        // What was played before there was a child is Bo's.
        EXPECT_FALSE(SaveManager::ProfileExists("auto"));
        EXPECT_TRUE(SaveManager::ProfileExists(made[0].id));
    }

    /// Of the creations sent since the app started.
    std::set<std::string> CreationKeys() {
        std::set<std::string> keys;
        for (const BackendRequest& request : backend.requests("/users/.*/family")) {
            // The list of children is read under the same path, so other methods are left out. A
            // creation without the key makes value() throw, which fails the test.
            if (request.method == "POST")
                keys.insert(request.headers.Get("Idempotency-Key").value());
        }
        return keys;
    }

    void StartAfterExpiry() {
        QuitApp();
        // Twice the lifetime of a token: if it lasts 3600 seconds the next start is 7200 seconds
        // later, and the stored token is surely out of date. The app is closed before the clock is
        // moved.
        startTime = startTime + TimeSpan::FromSeconds(2 * server.tokenSeconds);
        Start();
    }

    std::string OpenLoginPage() {
        // The number of addresses opened so far is also the index of the next one, so at() returns
        // the login page, or throws if none was opened.
        const std::size_t before = Device::openedUrls().size();
        Press("LogIn");
        // The page does not open in the same moment as the press but shortly after.
        EXPECT_EQ(Device::openedUrls().size(), before);
        RunFor(0.15);
        return Device::openedUrls().at(before);
    }

    void SignIn(const std::string& email) {
        // The server signs the parent in on the page and returns the address that the browser
        // would go to; raising it as a deep link stands for the browser's return to the app.
        Device::onDeepLink.Raise(server.SignIn(OpenLoginPage(), email));
        WaitFor("the profile menu",
                [] { return Scenes::active()->name == FamilyScenes::gameMenu; });
    }

    // Leaves the app with a signed-in parent, one child and an account in the shared keystore,
    // which the tests of sharing and logout start from.
    void PlayAsParent() {
        Play();
        LeaveGame();
        SignIn("ada@example.org");
        AddChild("Bo");
    }

    static SharedLoginUsersList Keystore() {
        return family().LoginAccessController->GetUsersFromSharedKeystore(true, false, "");
    }

    // The path is a pattern, so ".*" counts whatever was sent since the record was last cleared.
    std::size_t Count(const std::string& path) const { return backend.requests(path).size(); }

    // Must stay above server, whose initializer adds a service to it; members are initialized in
    // the order of their declaration.
    Backend backend;
    AccountService& server = backend.Add<AccountService>();
    // Filled in by SetUp, as this service is made with the account service. The backend owns it.
    ProfileService* children = nullptr;
};

TEST_F(Login, TheFirstStartMakesAGuestWhoStays) {
    Play();
    ASSERT_TRUE(session().IsStubUser());
    const std::string guest = session().userId();
    const auto requests = backend.requests();
    // One request begins the guest's login with a code challenge, the next redeems it with the
    // matching verifier, and the last fetches the guest's data. No browser page is involved.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].query.at("code_challenge_method"), "S256");
    EXPECT_EQ(requests[1].form.at("code_verifier").size(), 43u);
    EXPECT_EQ(requests[2].path, "/users/" + guest + "/data");
    EXPECT_EQ(requests[2].headers.Get("X-Zevrin-Tracking"), family().Settings->XZevrinTracking());
    EXPECT_TRUE(Device::openedUrls().empty());

    Start();
    Play();
    EXPECT_EQ(session().userId(), guest);
    // The second start finds the stored guest with a token that is still good, so nothing at all
    // is sent.
    EXPECT_EQ(Count(".*"), 0u);
}

TEST_F(Login, AGuestThatCannotBeMadeIsExplainedAndMadeOnRetry) {
    ExpectError("CreateStubUser");
    // Fails once, so the retry behind the dialog's button gets through. The number in the message
    // comes from the body of this answer.
    backend.Inject({.path = "/users/stub",
                    .method = "POST",
                    .times = 1,
                    .status = 500,
                    .body = R"({"errorCode": 500, "error": "busy"})"});
    Launch();
    WaitFor("Ok");
    EXPECT_TRUE(TextOf("Panel/Message").ends_with("   [CreateStubUser] Error #500"))
        << TextOf("Panel/Message");
    EXPECT_EQ(TextOf("Ok"), "Try again");
    EXPECT_FALSE(session().IsStubUser());

    Press("Ok");
    WaitForGame();
    EXPECT_TRUE(session().IsStubUser());
    // The failed request and its retry; the app did not repeat it unasked.
    EXPECT_EQ(Count("/users/stub"), 2u);
}

TEST_F(Login, AStrayRequestToTheLoopbackLeavesTheParentToSignIn) {
    // Port 0 asks the system for a free port. The listener is a temporary that is gone at the end
    // of the statement, which frees the port for the app to listen on.
    const std::string home =
        fmt::format("http://127.0.0.1:{}/back", HttpListener("http://127.0.0.1:0/").port());
    Configure(server.Settings(home));
    QuitApp();
    Start();
    Play();
    LeaveGame();
    const std::string page = OpenLoginPage();
    // Cleared once the page is open, so the count below covers just what the stray requests set
    // off.
    backend.ClearRequests();
    // Any page that the parent has open, or any program, can send the browser there first.
    for (const char* stray : {"?code=forged&state=1", "?error=access_denied&state=2", "?code=x"})
        EXPECT_THAT(Await(Http::Send({.url = home + stray})).body, HasSubstr("Back to Tumo"));
    // Time in which a stray request that had been taken for the answer would have led to a token
    // request or an error dialog.
    RunFor(1);
    EXPECT_EQ(Count(tokenPath), 0u);
    EXPECT_FALSE(Target::Find("RetryLogin"));

    const std::string redirect = server.SignIn(page, "ada@example.org");
    ASSERT_TRUE(redirect.starts_with(home + '?')) << redirect;
    EXPECT_THAT(Await(Http::Send({.url = redirect})).body, HasSubstr("Back to Tumo"));
    WaitFor("the profile menu", [] { return Scenes::active()->name == FamilyScenes::gameMenu; });
    EXPECT_FALSE(session().IsStubUser());
    EXPECT_TRUE(family().LoginAccessController->LoggedIn());
    // The same address answered a moment ago, so the failure shows that the app closed its
    // listener after the right answer.
    EXPECT_THROW(Await(Http::Send({.url = redirect})), HttpError) << "It listens no longer";
    AddChild("Bo");
}

TEST_F(Login, AParentSignsInAfterAnotherRequestsAnswerAndAClosedBrowser) {
    Play();
    const std::string guest = session().userId();
    LeaveGame();
    const std::string page = OpenLoginPage();
    EXPECT_TRUE(Strings::Contains(page, "&prompt=login&stubUser=true&stubUserId=" + guest));
    backend.ClearRequests();
    // The state does not belong to the page just opened, so the answer is ignored: no code is
    // redeemed and no error is shown.
    Device::onDeepLink.Raise("tumo://signed-in?code=abc&state=wrong");
    RunFor(1);
    EXPECT_FALSE(Target::Find("RetryLogin"));
    EXPECT_EQ(Count(tokenPath), 0u);

    // Two ways to give up waiting for the browser, the button and Escape. Each has to bring back
    // the login button, which OpenLoginPage and SignIn press next.
    Press("CancelLogin");
    OpenLoginPage();
    PressKey(KeyCode::Escape);

    SignIn("ada@example.org");
    EXPECT_FALSE(session().IsStubUser());
    EXPECT_GE(Count("/users/.*/family"), 1u);
    EXPECT_EQ(Keystore().users.at(0).uuid, session().userId());
    AddChild("Bo");
}

TEST_F(Login, SkippingTwiceReturnsToTheGameAsTheGuest) {
    Play();
    LeaveGame();
    // Neither Escape nor a tap on the backdrop may leave these two pages. The check comes after
    // 0.6 seconds, when a closing page would be gone, and Skip is then pressed.
    for (const char* part : {"Panel/Emblem", "Benefits"}) {
        WaitFor(part);
        PressKey(KeyCode::Escape);
        Tap({0.03f, 0.5f});
        RunFor(0.6);
        EXPECT_TRUE(Target::Find(part));
        Press("Skip");
    }
    WaitForGame();
    EXPECT_TRUE(session().IsStubUser());
}

TEST_F(Login, EveryBenefitHasAWholeTickByItsFirstLineInTheLongestTranslations) {
    for (const char* locale : {"de-DE", "fr-FR", "pt-BR", "en-US"}) {
        SCOPED_TRACE(locale);
        Start();
        // Set before Play, so that the screens are made in this language.
        Device::EditFacts().locale = locale;
        Play();
        LeaveGame();
        Press("Skip");
        WaitFor("Benefits");
        const auto benefits = Target::Find("Benefits")->children();
        ASSERT_EQ(benefits.size(), 3u);
        // The first tick is the measure for the others: one squeezed by a long text would differ
        // from it in size.
        const Rect first = Target(benefits[0]->FindChild("Tick")).ScreenRect();
        for (const auto& benefit : benefits) {
            const Rect tick = Target(benefit->FindChild("Tick")).ScreenRect();
            const Rect text = Target(benefit->FindChild("Text")).ScreenRect();
            const Label& label = *benefit->FindChild("Text")->Get<Label>();
            SCOPED_TRACE(label.text());
            EXPECT_NEAR(tick.width(), first.width(), 0.5f);
            EXPECT_NEAR(tick.height(), first.height(), 0.5f);
            // Beside the first line, however many there are.
            const float line = text.height() / static_cast<float>(label.block().lineCount());
            // With three lines in a text 90 high a line is 30, so the tick's centre belongs 15
            // below the top and may be off by 10. A tick centred on the whole text would be 30 off
            // and fail.
            EXPECT_NEAR(tick.center().y, text.max.y - line / 2, line / 3);
        }
    }
}

TEST_F(Login, AnotherAppOffersTheDevicesAccountsOneAtATime) {
    PlayAsParent();
    const std::string ada = session().userData.user->username;
    // A copy of the parent's account under another name gives the device two accounts to offer. It
    // was added last and is offered first.
    SharedLoginUser other = Keystore().users.at(0);
    other.username = other.uuid = "other";
    family().LoginAccessController->AddUserToSharedKeystore(other, false);

    StartAs("second");
    Launch();
    WaitFor("Username");
    EXPECT_EQ(TextOf("Username"), "other");
    Press("DontUseAccount");
    EXPECT_EQ(TextOf("Username"), ada);
    Press("Continue");
    WaitFor("Year");  // A parent's account has to choose a child.
    EXPECT_EQ(family().ProfileManager->count(), 1);
    // The account was taken over from the keystore without a login page in the browser.
    EXPECT_TRUE(Device::openedUrls().empty());
}

TEST_F(Login, ARefusedExchangeIsExplainedAndAGuestPlays) {
    ExpectError("HandleFailedLogin");
    ExpectError("Login failed");
    ExpectError("SharedLoginTokenExchange failed");
    PlayAsParent();
    // A copy of the parent's account with a wrong device secret: it is offered like a good one,
    // but the server refuses the exchange.
    SharedLoginUser stale = Keystore().users.at(0);
    stale.username = stale.uuid = "stale";
    stale.oauth->device_secret = "wrong";
    family().LoginAccessController->AddUserToSharedKeystore(stale, false);

    StartAs("second");
    Launch();
    Press("Continue");
    WaitFor("Ok");
    EXPECT_EQ(TextOf("Panel/Message"), "Login failed: Invalid device secret");
    // A refusal by the server is final, so the exchange is sent once and not repeated.
    EXPECT_EQ(Count(tokenPath), 1u);
    Press("Ok");

    Press("DontUseAccount");
    WaitForGame();
    EXPECT_TRUE(session().IsStubUser());

    StartAs("third");
    backend.Route("POST", tokenPath, {.status = 500});
    Launch();
    Press("Continue");
    WaitFor("Ok");
    // The server now fails with status 500 instead of refusing, and the exchange is tried three
    // times before the error is shown.
    EXPECT_EQ(Count(tokenPath), 3u);
}

TEST_F(Login, AnExpiredSessionWaitsForAConnectionAndIsRefreshedOnce) {
    Play();
    const std::string old = session().token.access_token;
    StartAfterExpiry();
    // The token is out of date and there is no connection to refresh it with. Each Ok tries again
    // and brings the dialog back, and after two of them there must be one dialog and not a pile.
    Network::Simulate(Reachability::NotReachable);
    Launch();
    Press("Ok");
    Press("Ok");
    EXPECT_EQ(openDialogs(), 1);
    Network::Simulate(std::nullopt);
    Press("Ok");
    WaitForGame();
    // The refresh is the sole request of this start; the attempts without a connection sent
    // nothing to the server.
    EXPECT_EQ(Count(".*"), 1u);
    const std::string fresh = session().token.access_token;
    EXPECT_NE(fresh, old);

    // Started again, the app uses the refreshed token, which shows that it was stored.
    Start();
    Play();
    EXPECT_EQ(session().token.access_token, fresh);
}

TEST_F(Login, ARefreshThatFailsIsTriedAgainAfterTheLoginMenu) {
    ExpectError("500");
    Play();
    StartAfterExpiry();
    // Just the first refresh fails. Closing the login menu that follows leads to a second one,
    // which succeeds and lets the game begin.
    backend.Inject({.path = tokenPath, .times = 1});
    Launch();
    Press("Panel/Close");
    WaitForGame();
    EXPECT_EQ(Count(tokenPath), 2u);
}

TEST_F(Login, LoggingOutRevokesAndForgetsTheFamily) {
    PlayAsParent();
    LeaveGame();
    Press("Logout");
    EXPECT_TRUE(Strings::Contains(TextOf("Panel/Message"), "ada@example.org"));
    Press("Ok");
    WaitFor("Skip");
    // Logging out sends two revocations. The parent's account also leaves the shared keystore, the
    // children are forgotten, and a guest takes the parent's place.
    EXPECT_EQ(Count(revokePath), 2u);
    EXPECT_TRUE(Keystore().users.empty());
    EXPECT_EQ(family().ProfileManager->count(), 0);
    EXPECT_TRUE(session().IsStubUser());
}

TEST_F(Login, WithTheServerDownLogoutOffersARetryAndThenForce) {
    using ZevrinFamily::Runtime::Login::Utilities::LogoutWithUserDialog;
    ExpectError("Cannot connect");
    PlayAsParent();
    backend.Stop();
    // The round that gives up comes first, because it leaves the parent signed in for the next.
    // Cancelling at the last offer cancels the task and keeps login and child; forcing it ends
    // both although the server cannot be reached.
    for (const bool forced : {false, true}) {
        const Task<> logout = LogoutWithUserDialog(family().LoginAccessController,
                                                   family().UserDialogManager, "ada", 1, true);
        Press("Ok");
        WaitFor("the retry", [] { return static_cast<bool>(Captioned("Try again")); });
        Press("Ok");
        WaitFor("the last offer", [] { return static_cast<bool>(Captioned("Log out anyway")); });
        Press(forced ? "Ok" : "Buttons/Cancel");
        WaitFor("its end", [&] { return logout.isDone(); });
        EXPECT_EQ(logout.isCancelled(), !forced);
        EXPECT_EQ(family().LoginAccessController->LoggedIn(), !forced);
        EXPECT_EQ(family().ProfileManager->count(), forced ? 0 : 1);
    }
}

TEST_F(Login, ACreationWhoseAnswerWasLostMakesOneChildWhenTriedAgain) {
    ExpectOneChildAfterALostCreation(false);
}

TEST_F(Login, ACreationWhoseAnswerWasLostMakesOneChildWhenTriedAfterTheAppWasClosed) {
    // Here the app is started again between the two attempts, so the key of the first one has to
    // outlast the running app.
    ExpectOneChildAfterALostCreation(true);
}

}  // namespace
