/*
 * Tests the OAuth toolkit by itself: its manager, its loopback listener and its reader of netstat
 * output. The manager reports through events, so its test counts tokens and collects errors, then
 * runs until these change. It uses the fixture's server, deep links and failures list, but not its
 * controller. The listener is given one request over real HTTP, and the reader a fixed text.
 */
#include "family/accounts/oauth/toolkit/deep_link_listener.h"
#include "family/accounts/oauth/toolkit/netstat_ports.h"
#include "family/accounts/oauth/toolkit/oauth_http_listener.h"
#include "family/accounts/oauth/toolkit/toolkit_manager.h"
#include "platform/net/http.h"
#include "platform/net/http_listener.h"
#include "platform/scene/scene_object.h"
#include "tests/family/accounts/accounts_test.h"

namespace {

namespace Toolkit = ORVO::Backend::OAuth;
using namespace testing;

using ToolkitTest = AccountsTest;

TEST_F(ToolkitTest, SignsInRefreshesAndRevokes) {
    const auto object = SceneObject::Create("OAuth");
    const auto manager = object->Add<Toolkit::OAuthManager>();
    manager->deepLinkListener = object->Add<Toolkit::DeepLinkListener>();
    manager->settings = {settings->oauthSettings};
    const auto note = [&](const std::string& error) { failures.push_back(error); };
    manager->AuthorizationError.Subscribe(manager, note);
    manager->TokenRevokeError.Subscribe(manager, note);
    int tokens = 0;
    manager->AuthorizationTokenReady.Subscribe(manager, [&] { ++tokens; });
    // There is no token yet to refresh.
    EXPECT_THROW(manager->RefreshToken(), Toolkit::LoginException);

    manager->Authenticate();
    // A second call during an attempt opens no second page.
    manager->Authenticate();
    EXPECT_THAT(Device::openedUrls(), SizeIs(1));
    // An answer to another request is passed over, and the sign-in waits on for its own.
    Device::onDeepLink.Raise(Redirect() + '0');
    RunFrames(2);
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_TRUE(Logged("its state did not match"));
    // Redirect fills in the same page again, which gives a fresh answer with the right state.
    Device::onDeepLink.Raise(Redirect());
    ASSERT_TRUE(RunUntil([&] { return tokens == 1; }));
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_THAT(Device::openedUrls(), SizeIs(1));
    manager->RefreshToken();
    ASSERT_TRUE(RunUntil([&] { return tokens == 2; }));
    EXPECT_FALSE(manager->currentToken->Expired());

    ExpectError("Error revoking access_token 500");
    // A single fault, so the first revocation fails and the second goes through. The count below
    // shows that the manager does not retry by itself.
    backend.Inject({.path = "/oauth/revoke", .times = 1});
    manager->RevokeToken();
    ASSERT_TRUE(RunUntil([&] { return failures.size() == 1; }));
    EXPECT_THAT(backend.requests("/oauth/revoke"), SizeIs(1));
    manager->RevokeToken();
    EXPECT_TRUE(RunUntil([&] { return Logged("RevokeToken complete"); }));
    EXPECT_FALSE(server.OwnerOf(manager->currentToken->access_token));

    manager->settings.disablePKCE = true;
    // The order in the address is not the order given: prompt follows access_type directly, and
    // extra comes last.
    manager->settings.additionalAuthorizationParameters = {{"extra", "1"}, {"prompt", "none"}};
    manager->RestartAuthentication();
    EXPECT_THAT(Device::openedUrls().back(), EndsWith("&access_type=offline&prompt=none&extra=1"));
}

TEST_F(ToolkitTest, TheLoopbackListenerTakesOneRedirect) {
    const auto home =
        fmt::format("http://127.0.0.1:{}/in", HttpListener("http://127.0.0.1:0/").port());
    Toolkit::OAuthHttpListener listener;
    std::string received;
    listener.AuthCodeReceived.Subscribe(
        &listener,
        [&](const std::string& code, const std::string& state) { received = code + state; });
    listener.Initialize(home, "page");
    listener.GetAuthCodeAsync();
    // One wait is already under way, and a second is refused.
    EXPECT_THROW(listener.GetAuthCodeAsync(), Toolkit::LoginException);
    EXPECT_EQ(Await(Http::Send({.url = home + "?code=a%2Fb&state=1"})).body, "page");
    // The code arrives decoded, a%2Fb as a/b, with the state 1 added by the callback above.
    EXPECT_EQ(received, "a/b1");
    // The listener has closed after its one redirect, so the address no longer answers.
    EXPECT_THROW(Await(Http::Send({.url = home})), HttpError);
}

TEST(Netstat, ReadsBothKindsOfLine) {
    const auto ports = Toolkit::Utils::OSUtils::ParseNetstatOutput(
        "  Proto  Local  Foreign  State  PID\r\n  TCP  [::]:135  [::]:0  LISTENING  99999999\r\n"
        "  UDP  0.0.0.0:53  *:*  7\r\n  TCP  broken\r\n");
    // The heading and the broken line are passed over without an error.
    ASSERT_THAT(ports, SizeIs(2));
    // The brackets in the local address mark the port as TCPv6, and the dash takes the place of a
    // process name that was not found.
    EXPECT_EQ(ports[0].name() + ports[0].state, "- (TCPv6 port 135)LISTENING");
    // A UDP line has no state column, so its fourth field is the process id. The name is left
    // open, since a process 7 may exist on the machine.
    EXPECT_THAT(ports[1], FieldsAre(53, _, "UDPv4", "", 7));
}

}  // namespace
