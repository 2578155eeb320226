/*
 * Tests signing in, refreshing and signing out from the app's calls down to the requests the
 * server receives. A typical test starts a login, raises the browser's answer as a deep link or
 * sends it to a loopback address, then checks the session, the keystore and the recorded requests.
 * Restart shows what was stored, and routes and injected faults on the backend bring about the
 * failures. Several tests also check that tokens and secrets stay out of messages and the log.
 */
#include "family/accounts/backend/login_errors.h"
#include "family/accounts/oauth/oauth_exception.h"
#include "platform/net/http.h"
#include "platform/net/http_listener.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/text/url.h"
#include "tests/family/accounts/accounts_test.h"

namespace {

using namespace testing;
using Zevrin::Family::LoginException;
using Zevrin::OAuth::OAuthException;

using SignInTest = AccountsTest;

TEST_F(SignInTest, AGuestIsMadeWithoutABrowserAndKeptOverARestart) {
    Complete(Await(service->CreateStubUser()));
    const std::string guest = access->CurrentUserID();
    const auto sent = backend.requests();
    // Three requests make a guest: one for the stub user, one that trades the code and its
    // verifier for a token, and one from Complete for the user data.
    ASSERT_THAT(sent, SizeIs(3));
    EXPECT_THAT(sent[0].target, AllOf(StartsWith("/users/stub?"), HasSubstr("=openid+device_sso&"),
                                      EndsWith("code_challenge_method=S256")));
    // 43 characters is the shortest verifier that PKCE allows.
    EXPECT_THAT(sent[1].form.at("code_verifier"), MatchesRegex("[-_.~a-zA-Z0-9]{43}"));
    EXPECT_EQ(sent[2].path, "/users/" + guest + "/data");
    EXPECT_EQ(sent[2].headers.Get(trackingHeader), "tracking");
    EXPECT_THAT(Device::openedUrls(), IsEmpty());
    EXPECT_THAT(Keystore().stubUsers, ElementsAre(Field(&SharedLoginUser::uuid, guest)));

    Restart();
    EXPECT_EQ(access->CurrentUserID(), guest);
    EXPECT_TRUE(access->CurrentUserIsStubUser());
    EXPECT_FALSE(access->SessionExpired());
    // The count is still three, so the guest came back from storage without a call.
    EXPECT_THAT(backend.requests(), SizeIs(3));
    for (const auto& secret : server.secrets)
        EXPECT_THAT(session->ToString(), Not(HasSubstr(secret)));
}

TEST_F(SignInTest, OnlyTheServersOwnAnswerEndsTheWait) {
    const auto login = access->Login();
    const std::string redirect = Redirect();
    // Errors and codes are each tried with a wrong state and with none. None of them may end the
    // wait or be reported as a failure, or any page able to open a deep link could break off a
    // login.
    for (const char* stray : {"error=access_denied&state=forged", "error_code=7",
                              "code=abc&state=forged", "code=abc"}) {
        Device::onDeepLink.Raise(std::string("tumo://signed-in?") + stray);
    }
    RunFrames(3);
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_FALSE(login.isDone());
    EXPECT_TRUE(Logged("State did not match"));
    // The true answer was fetched before the strays and still works after them.
    Device::onDeepLink.Raise(redirect);
    EXPECT_TRUE(Await(login));
    EXPECT_THAT(failures, IsEmpty());

    access->AttemptAuthenticate();
    // The state is taken from the page just opened, which makes the refusal below the server's own
    // answer to this attempt.
    const auto state = Url::Parse(Device::openedUrls().back())->Parameter("state").value();
    const std::size_t calls = backend.requests().size();
    Device::onDeepLink.Raise("tumo://signed-in?error=access_denied&state=" + state);
    RunFrames(3);
    EXPECT_THAT(failures, ElementsAre(HasSubstr("access_denied")));
    // A refusal carries no code, so there is nothing to send to the server.
    EXPECT_THAT(backend.requests(), SizeIs(calls));
}

TEST_F(SignInTest, ANewAttemptSilentlyReplacesAnAbandonedOne) {
    access->AttemptAuthenticate();
    access->CancelAttempt();
    access->AttemptAuthenticate();
    std::string redirect = Redirect();
    // A parameter whose name merely ends in state is put in front of the real one, and a fragment
    // is added behind. A search for the bare text state= would find the wrong value, and a
    // careless split would leave the fragment on the last one.
    redirect.insert(redirect.find('?') + 1, "session_state=other&");
    Device::onDeepLink.Raise(redirect + "#fragment");
    ASSERT_TRUE(RunUntil([&] { return !access->LoggingIn(); }));
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_TRUE(server.OwnerOf(access->CurrentToken().value().access_token));
    // AttemptAuthenticate obtains just the token; Complete, which stores the user, has not been
    // called.
    EXPECT_FALSE(access->LoggedIn()) << "The user data has yet to be stored";
}

TEST_F(SignInTest, ALoopbackRedirectIsListenedForOnlyDuringTheAttempt) {
    // Port 0 has the system choose a free port. The listener is a temporary and closes at the end
    // of the statement, which leaves the port to the app.
    const int port = HttpListener("http://127.0.0.1:0/").port();
    // The controller was built in SetUp, so this works because it shares these settings and reads
    // the address when an attempt starts.
    const std::string home = settings->oauthSettings.redirectUri =
        fmt::format("http://127.0.0.1:{}/back", port);
    const auto login = access->Login();
    const std::string page = Device::openedUrls().back();
    EXPECT_THAT(Await(Http::Send({.url = page})).body, HasSubstr("<form"));
    // Any page that the parent has open can send the browser here first.
    for (const char* stray : {"?stray", "?code=forged&state=1", "?error=access_denied&state=2"})
        Await(Http::Send({.url = home + stray}));
    RunFrames(3);
    EXPECT_FALSE(login.isDone());
    HttpRequest filledIn{.method = "POST", .url = page};
    filledIn.SetForm(HttpForm().AddField("email", "a@b.c").AddField("password", "s3cret word"));
    // The client follows the server's redirect to the loopback address, so this body is the app's
    // own closing page.
    EXPECT_THAT(Await(Http::Send(filledIn)).body, HasSubstr("Back to Tumo"));
    EXPECT_TRUE(Await(login));
    EXPECT_THAT(failures, IsEmpty());
    // Nothing listens any more once the login has ended; below, the same must hold after a
    // cancelled attempt.
    EXPECT_THROW(Await(Http::Send({.url = home})), HttpError);

    access->AttemptAuthenticate();
    access->CancelAttempt();
    EXPECT_THROW(Await(Http::Send({.url = home})), HttpError);
}

TEST_F(SignInTest, ASecondAppSignsInFromTheKeystore) {
    SignIn("ada@example.org");
    SignIn("bo@example.org");
    EXPECT_EQ(std::filesystem::status(SharedKeystore::file()).permissions(),
              std::filesystem::perms(0600));
    // A new data directory with the same keystore acts as a second app: it has no session of its
    // own but sees both users.
    commandLine.runtime.dataDir = temporaryFolder() / "second";
    Restart();
    EXPECT_FALSE(access->LoggedIn());
    const auto offered = access->GetUsersFromSharedKeystore(true, true, "production").users;
    // The latest to sign in comes first, so offered[1] below is ada.
    ASSERT_THAT(offered, ElementsAre(Field(&SharedLoginUser::username, "bo"), _));
    const auto exchange = [&](const std::string& deviceSecret) {
        // Cleared on each call, so that the counts below are those of one exchange.
        backend.ClearRequests();
        return service->SharedLoginTokenExchange(offered[1].oauth->id_token, deviceSecret, "tumo");
    };

    EXPECT_EQ(FailureOf<LoginException>(exchange("wrong")), "Login failed: Invalid device secret");
    // A refusal by the server is final and is not tried again, unlike the 500 further down.
    EXPECT_THAT(backend.requests(), SizeIs(1));
    Complete(Await(exchange(offered[1].oauth->device_secret)));
    EXPECT_EQ(Await(service->GetEmail().First()), "ada@example.org");
    // Signing in again has moved ada from second place to the front.
    EXPECT_EQ(Keystore().users.at(0).username, "ada");
    EXPECT_THAT(Device::openedUrls(), IsEmpty());

    backend.Route("POST", "/oauth/token", {500});
    const Stopwatch watch;
    EXPECT_EQ(FailureOf<LoginException>(exchange("any")), "SharedLoginTokenExchange failed");
    // The call is tried three times in all, with waits that add up to about two seconds; the bound
    // of 1.99 leaves a little room for the timer.
    EXPECT_THAT(backend.requests(), SizeIs(3));
    EXPECT_GE(watch.elapsed().totalSeconds(), 1.99);
}

TEST_F(SignInTest, ARefreshIsOnePostAndOutlastsTheRun) {
    SignIn();
    // Two hours are more than the token lasts, so the restarted app finds its session expired.
    startTime = startTime + TimeSpan::FromHours(2);
    Calendar::SetNow(startTime);
    Restart();
    ASSERT_TRUE(access->SessionExpired());
    backend.ClearRequests();
    // The second refresh starts while this one is under way; both must give the same token from a
    // single request.
    const auto alongside = access->RefreshSession();
    const Token fresh = Await(access->RefreshSession());
    EXPECT_EQ(Await(alongside), fresh);
    EXPECT_THAT(backend.requests(), SizeIs(1));

    Restart();
    EXPECT_EQ(access->CurrentToken(), fresh);
    EXPECT_FALSE(access->SessionExpired());
    EXPECT_THAT(session->data.deviceSecret, Not(IsEmpty()));

    // This reply holds no refresh token, so the one already stored must be kept, or the next
    // refresh would have nothing to send.
    backend.Route("POST", "/oauth/token",
                  BackendResponse::Json(R"({"access_token": ")" + fresh.access_token + "\"}"));
    EXPECT_EQ(Await(access->RefreshSession()).refresh_token, fresh.refresh_token);
}

TEST_F(SignInTest, ATokenReplyThatIsCutShortIsNotQuoted) {
    backend.Inject({.kind = BackendFault::Drop, .path = "/oauth/token", .atByte = 9999});
    const auto login = access->Login();
    Device::onDeepLink.Raise(Redirect());
    // A failed exchange gives an empty result instead of an exception, and its reason arrives
    // through failures.
    EXPECT_FALSE(Await(login));
    EXPECT_THAT(failures, ElementsAre(Not(HasSubstr("access_token"))));
}

TEST_F(SignInTest, ARefreshThatEndsAfterALogoutBringsNobodyBack) {
    SignIn();
    backend.Route("POST", "/oauth/revoke", {200});
    // The stall keeps the refresh pending until the logout is over; clearing the faults then lets
    // it end.
    backend.Inject({.kind = BackendFault::Stall, .path = "/oauth/token"});
    const auto refresh = access->RefreshSession();
    Await(access->Logout({}, true, false));
    backend.ClearFaults();
    EXPECT_THROW(Await(refresh), OperationCancelled);
    // The late refresh must not write its token into the session that the logout has emptied.
    EXPECT_EQ(session->data.token.access_token, "");
}

TEST_F(SignInTest, LogoutChangesNothingUntilTheChildrenAreSafeAndTheTokensRevoked) {
    session->data.backendEnvironment = BackendEnvironment::qa;
    SignIn();
    const std::string user = access->CurrentUserID();
    const std::string token = access->CurrentToken()->access_token;
    for (const char* id : {"a", "b"})
        children->Add(std::make_shared<Zevrin::Profiles::Profile>(id));
    const auto logout = [&] { return access->Logout({}, false, true); };

    children->failure = std::make_exception_ptr(Error("offline"));
    EXPECT_THROW(Await(logout()), LoginAccessException);
    // The second child is still synchronized after the first has failed, and the failure then
    // stops the logout before any token is revoked.
    EXPECT_THAT(children->synchronized, ElementsAre("a", "b"));
    EXPECT_THAT(backend.requests("/oauth/revoke"), IsEmpty());

    // This failure does not hold up the logout, even as the cause inside another error. It stays
    // set for the later calls too, so what stops the next one is the revocation.
    children->failure = std::make_exception_ptr(
        Error("wrapped",
              std::make_exception_ptr(Zevrin::Profiles::ProfileStateSynchronizationException())));
    backend.Inject({.path = "/oauth/revoke", .times = 2});
    EXPECT_THROW(Await(logout()), OAuthException);
    // The logout can fail on one revocation while the other is still running. Waiting here lets
    // both use up their faults, so that the next logout meets none.
    ASSERT_TRUE(RunUntil([] { return !Http::isBusy(); }));
    EXPECT_TRUE(access->LoggedIn());
    EXPECT_EQ(children->count(), 2);

    EXPECT_EQ(Await(logout()), user);
    // Two requests from the failed attempt and two from this one.
    EXPECT_THAT(backend.requests("/oauth/revoke"), SizeIs(4));
    EXPECT_FALSE(server.OwnerOf(token));
    EXPECT_EQ(Keystore().Count(), 0);
    EXPECT_EQ(children->count(), 0);
    Restart();
    EXPECT_EQ(FailureOf<LoginException>(logout()), "No user to sign out");
    // The environment belongs to the app and not to the user, so it outlasts the logout.
    EXPECT_EQ(session->data.backendEnvironment, BackendEnvironment::qa);
    EXPECT_THAT(session->GetUserIdOrDefault(), StartsWith("auto_"));

    SignIn();
    backend.Stop();
    // With true as the second argument the logout goes through although the server is down; with
    // false, a failed revocation stopped it above.
    Await(access->Logout({}, true, true));
    EXPECT_FALSE(access->LoggedIn());
}

TEST_F(SignInTest, DamagedStoresStartSignedOutAndAreNotQuoted) {
    ExpectError("The stored session cannot be read");
    ExpectError("The stored token cannot be decoded");
    ExpectError("failed to parse use sharedLoginUsersList");
    // The first text is cut off and cannot be parsed. The second is well-formed and names a user,
    // but its token cannot be decoded, so that user must not count as signed in.
    for (const char* stored :
         {R"({"deviceSecret": "hush)",
          R"({"token": {"access_token": "hush"}, "userData": {"user": {"uuid": "u"}}})"}) {
        Preferences::SetString("ZevrinFamilySession", stored);
        Restart();
        EXPECT_FALSE(access->LoggedIn());
        EXPECT_FALSE(access->CurrentToken());
    }
    SharedKeystore::Write(R"({"users": [{"oauth": "hush)");
    EXPECT_EQ(Keystore().Count(), 0);
    // The damaged text has been replaced by an empty list of each kind.
    EXPECT_EQ(SharedKeystore::Read(), R"({"users":[],"stubUsers":[]})");
    backend.Route("POST", "/users/stub", BackendResponse::Json(R"({"access_token": "hush)"));
    EXPECT_THAT(FailureOf<ArgumentError>(service->CreateStubUser()), Not(HasSubstr("hush")));
    EXPECT_FALSE(Logged("hush"));
}

TEST_F(SignInTest, TheKeystoreKeepsItsFormAndOtherEnvironments) {
    const SharedLoginUser guest{.username = "stub_user_1",
                                .uuid = "g",
                                .oauth = SharedLoginOauthData{1757494800000, "id", "secret"},
                                .environment = "qa"};
    // This user has no oauth data and is not stored, as the exact text below shows.
    access->AddUserToSharedKeystore({.username = "no secret", .uuid = "n"}, false);
    access->AddUserToSharedKeystore(guest, false);
    // Adding the same guest again must leave one entry, not two.
    access->AddUserToSharedKeystore(guest, false);
    EXPECT_EQ(SharedKeystore::Read(),
              R"({"users":[],"stubUsers":[{"username":"stub_user_1","uuid":"g","name":null,)"
              R"("avatar":null,"oauth":{"expires":1757494800000,"id_token":"id",)"
              R"("device_secret":"secret"},"environment":"qa","is_stub_user":"True"}]})");
    SignIn();
    // Complete stores ada under production while the guest is under qa, so one user matches here
    // and two are counted without an environment.
    EXPECT_EQ(access->GetUsersFromSharedKeystore(false, true, "production").Count(), 1);
    EXPECT_EQ(Keystore().Count(), 2);
}

TEST_F(SignInTest, TheOtherCallsOfTheBackEnd) {
    SignIn();
    EXPECT_FALSE(Await(service->UsernameAvailable("ada").First()));
    EXPECT_TRUE(Await(service->UsernameAvailable("bo").First()));
    for (const char* name : {"   ", "a\r\nX-Evil: 1"}) {
        // The name is refused by the call itself, before anything is awaited. The second name
        // holds a line break, which could otherwise start a header of its own.
        EXPECT_THROW(void(service->UsernameAvailable(name)), ArgumentError);
    }
    const std::string user = access->CurrentUserID();
    Await(service->UploadAppReport(user, "child", "{}").First());
    EXPECT_THAT(backend.requests(".*/family/child/report/com.zevrin.tumo"), SizeIs(1));
    const Token guest = Await(service->CreateStubUser());
    Await(service->MigrateStubUser(*server.OwnerOf(guest.access_token), guest.access_token, user));

    ExpectError("HandleWebRequestException-GetUserData");
    EXPECT_THAT(FailureOf<Error>(service->GetUserData("another").First()), HasSubstr("403"));

    // What comes from outside is one segment of the path, whatever it holds.
    backend.ClearRequests();
    Await(service->UploadAppReport(user, "x?y#z", "{}").First());
    EXPECT_THAT(FailureOf<Error>(service->GetUserData("a/../../b?c#d").First()), HasSubstr("40"));
    EXPECT_THAT(FailureOf<Error>(service->MigrateStubUser("../" + user, guest.access_token, user)),
                HasSubstr("40"));
    const auto sent = backend.requests();
    ASSERT_THAT(sent, SizeIs(3));
    // The target is the address as sent, with ? and # escaped, and path is the same address
    // decoded. Unescaped, the ? would have begun a query and cut the path short.
    EXPECT_EQ(sent[0].target, "/users/" + user + "/family/x%3Fy%23z/report/com.zevrin.tumo");
    EXPECT_EQ(sent[0].path, "/users/" + user + "/family/x?y#z/report/com.zevrin.tumo");
    EXPECT_EQ(sent[1].target, "/users/a%2F..%2F..%2Fb%3Fc%23d/data");
    EXPECT_THAT(sent[2].target, StartsWith("/users/stub/..%2F" + user + "/migrate?destUserId="));

    backend.Route("GET", "/video", BackendResponse::Redirect(backend.url("/master")));
    backend.Route("GET", "/master",
                  {200, "#EXTM3U\r\n#EXT-X-MEDIA:TYPE=SUBTITLES,LANGUAGE=\"fr\",URI=\"" +
                            backend.url("/a/b/index.m3u8") + "\"\r\n"});
    // The line is relative to the playlist's own address: from /a/b/index.m3u8,
    // ../t/texttrack/1.vtt leads to /a/t/texttrack/1.vtt, which is routed below.
    backend.Route("GET", "/a/b/index.m3u8", {200, "#EXTM3U\n../t/texttrack/1.vtt\n"});
    backend.Route("GET", "/a/t/texttrack/1.vtt", {200, "WEBVTT"});
    EXPECT_EQ(Await(service->LoadSubtitles(backend.url("/video"), "fr").First()), "WEBVTT");
    EXPECT_EQ(FailureOf<Error>(service->LoadSubtitles(backend.url("/video"), "sv").First()),
              "no subtitle for language:sv");
}

}  // namespace
