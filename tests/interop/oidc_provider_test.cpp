/*
 * Signs the app's OAuth client in at a live OpenID Connect provider, run as a separate process for
 * each test. Starting a sign-in opens a page, Browse follows its redirects until the app's own
 * link comes out, and raising that link on Device::onDeepLink lets the waiting task reach its
 * tokens. Hence the fixed order: start, browse, raise, and only then await.
 */
#include "family/accounts/access/jwt_token_decoder.h"
#include "family/accounts/oauth/oauth_authentication.h"
#include "family/accounts/oauth/oauth_exception.h"
#include "family/accounts/oauth/pkce.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/text/strings.h"
#include "tests/harness/app_test.h"
#include "tests/interop/peer_process.h"

namespace {

using namespace Zevrin::OAuth;

class OidcProviderTest : public AppTest {
protected:
    std::shared_ptr<OAuthAuthentication> Client() const {
        const OAuthSettings settings{.authorizationEndpoint = peer.url() + "/auth",
                                     .tokenEndpoint = peer.url() + "/token",
                                     .scope = {"openid"},
                                     .clientId = "tumo",
                                     .redirectUri = "com.zevrin.tumo:/signed-in"};
        return std::make_shared<OAuthAuthentication>(settings, HttpHeaders(), CancellationToken());
    }

    /// Simulated time runs ahead of the peer's.
    template <class T>
    T Finish(Task<T> task) {
        // The limit counts simulated time, so it is wide: a short one could run out before the
        // peer has answered.
        return Await(std::move(task), 600);
    }

    /// Plays the browser from the latest page on, and gives the link that it ends at.
    std::string Browse() {
        std::string url = Device::openedUrls().back();
        std::vector<std::string> cookies;
        while (url.starts_with("http")) {
            // Redirects are left to this loop, so that the cookies of each hop are kept and the
            // app's link is returned, not requested.
            const HttpResponse answer =
                Finish(Http::Send({.url = url,
                                   .headers = {{"Cookie", Strings::Join(cookies, "; ")}},
                                   .followRedirects = false}));
            for (const auto& [name, value] : answer.headers) {
                if (!Strings::EqualsIgnoringCase(name, "Set-Cookie")) continue;
                // "sid=1; Path=/" is kept as "sid=1"; without a semicolon, find gives npos and the
                // whole value stays.
                cookies.push_back(value.substr(0, value.find(';')));
            }
            url = answer.headers.Get("Location").value();
            // A relative address such as /auth/1 would otherwise end the loop and be taken for the
            // app's link.
            if (url.starts_with('/')) url = peer.url() + url;
        }
        return url;
    }

    void ExpectRefusal(Task<AuthorizationToken> task, const char* reason) {
        EXPECT_THAT([&] { Finish(task); },
                    testing::ThrowsMessage<OAuthException>(testing::HasSubstr(reason)));
    }

    PeerProcess peer{{.script = TUMO_OIDC_LAUNCHER}};
};

TEST_F(OidcProviderTest, SignsInAndRefreshesWithRotation) {
    const auto signIn = Client()->PerformBrowserAuthentication();
    Device::onDeepLink.Raise(Browse());
    const AuthorizationToken first = Finish(signIn);
    EXPECT_EQ(JWTTokenDecoder::ExtractUserIDFromToken(first.id_token), "parent");

    const AuthorizationToken second = Finish(Client()->RefreshAccessToken(first.refresh_token));
    EXPECT_NE(second.refresh_token, first.refresh_token);
    // The new token is used before the old one is tried again, since a provider may withdraw the
    // whole grant when a spent token returns.
    Finish(Client()->RefreshAccessToken(second.refresh_token));
    ExpectRefusal(Client()->RefreshAccessToken(first.refresh_token), "invalid_grant");
}

TEST_F(OidcProviderTest, AnotherStateIsPassedOverAndAWrongVerifierFails) {
    const auto signIn = Client()->PerformBrowserAuthentication();
    const std::string redirect = Browse();
    // state=abc becomes state=0abc, which the waiting sign-in did not send; it must go on waiting
    // and still accept the true link.
    Device::onDeepLink.Raise(Strings::Replace(redirect, "state=", "state=0"));
    RunFrames(3);
    EXPECT_FALSE(signIn.isDone());
    Device::onDeepLink.Raise(redirect);
    EXPECT_EQ(JWTTokenDecoder::ExtractUserIDFromToken(Finish(signIn).id_token), "parent");

    // The two Create calls give unrelated pairs, so the verifier sent later does not hash to this
    // challenge.
    const auto code =
        Client()->RequestAuthorizationCode(CodeVerifierGenerator::Create().codeChallenge, "S256");
    Device::onDeepLink.Raise(Browse());
    ExpectRefusal(Client()->ExchangeAuthorizationCodeForAccessToken(
                      Finish(code), CodeVerifierGenerator::Create().codeVerifier),
                  "invalid_grant");
}

}  // namespace
