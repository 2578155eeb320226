/*
 * Signs a user in through the browser and talks to the token and revocation endpoints.
 * PerformBrowserAuthentication makes a PKCE pair, sends its challenge with the authorization
 * request, waits for a link that brings the request's state back, and then posts the code with the
 * verifier. Renewal posts a refresh token instead and joins the same path: a form from TokenForms
 * goes through RequestAuthorizationToken to Post, and the JSON body comes back as a token.
 * Revocation calls Post directly and ignores the bodies. The cancellation token given at
 * construction ends the wait for the link and is passed to the posts.
 */
#include "family/accounts/oauth/oauth_authentication.h"

#include "family/accounts/browser/browser.h"
#include "family/accounts/oauth/auth_token_listener.h"
#include "family/accounts/oauth/oauth_exception.h"
#include "family/accounts/oauth/pkce.h"
#include "family/accounts/oauth/token_forms.h"
#include "platform/async/task_combinators.h"
#include "platform/core/log.h"
#include "platform/net/http.h"
#include "services/web/web_request_builder.h"

namespace Zevrin::OAuth {

namespace {

using namespace Quillnest::Net::Http::WebRequestBuilder;

// Limits one post, not the wait for the user to sign in, which has no time limit here.
constexpr int timeoutSeconds = 10;

constexpr const char* stateMismatch =
    "Error: State did not match - If you receive a response with a state that doesn't match, you "
    "can infer that you may be the target of an attack because this is either a response for an "
    "unsolicited request or someone trying to forge the response.";

/// Any program on the device can send a link, and a web page can make the browser send one: an
/// answer to another request is told of, and the wait goes on for the server's own (RFC 8252).
bool AnswersThisRequest(const AuthorizationResponse& response, const std::string& state) {
    // NextState gives a decimal number, so an answer with an empty state cannot match.
    if (response.state == state) return true;
    Log::Warning("A sign-in answer was passed over. {}", stateMismatch);
    return false;
}

}  // namespace

OAuthAuthentication::OAuthAuthentication(OAuthSettings settings, HttpHeaders additionalHeaders,
                                         CancellationToken cancellation)
    : settings_(std::move(settings)),
      headers_(std::move(additionalHeaders)),
      cancellation_(std::move(cancellation)) {
    headers_.Set("Accept", "application/json");
}

Task<AuthorizationToken> OAuthAuthentication::PerformBrowserAuthentication() {
    Log::Info("PerformBrowserAuthentication");
    const CodeVerifier pkce = CodeVerifierGenerator::Create();
    const std::string code = co_await RequestAuthorizationCode(pkce.codeChallenge, pkce.method);
    // A cancellation that comes together with the code stops here, before the code is redeemed.
    cancellation_.ThrowIfCancelled();
    co_return co_await ExchangeAuthorizationCodeForAccessToken(code, pkce.codeVerifier);
}

Task<std::string> OAuthAuthentication::RequestAuthorizationCode(std::string codeChallenge,
                                                                std::string codeChallengeMethod) {
    Log::Info("RequestAuthorizationCode");
    const std::string state = CryptoRandom::NextState();
    std::optional<AuthorizationResponse> received;
    // It listens for as long as this waits.
    const auto links = std::make_shared<com::zevrin::deeplink::DeepLinkManager>();
    // The listener is added before the page is opened, or a quick redirect could be missed. Its
    // callback refers to `state` and `received`, which are declared before `links` and so outlive
    // this pointer.
    links->AddListener(std::make_shared<AuthTokenListener>([&](const auto& response) {
        if (AnswersThisRequest(response, state)) received = response;
    }));

    const std::string url = AuthorizationRequestBuilder::Build(
        settings_.authorizationEndpoint, settings_.clientId, state, settings_.redirectUri,
        settings_.scope, codeChallenge, codeChallengeMethod);
    Browser::BrowserUtils::PlatformBrowser()->OpenURL(url, false, true);
    co_await Until([&] { return received.has_value(); }, cancellation_);

    // A refusal comes with the right state but no code: an error of "access_denied" ends as
    // "Authorization failed: access_denied".
    if (received->code.empty()) throw OAuthException("Authorization failed: " + received->error);
    co_return received->code;
}

Task<AuthorizationToken> OAuthAuthentication::ExchangeAuthorizationCodeForAccessToken(
    const std::string& authorizationCode, const std::string& codeVerifier) {
    Log::Info("ExchangeAuthorizationCodeForAccessToken");
    // This is no coroutine: the form is built before it returns, so the references need only last
    // for the call.
    return RequestAuthorizationToken(
        TokenForms::CodeExchange(settings_, authorizationCode, codeVerifier));
}

Task<AuthorizationToken> OAuthAuthentication::RefreshAccessToken(const std::string& refreshToken) {
    Log::Info("RefreshAccessToken");
    return RequestAuthorizationToken(TokenForms::Refresh(settings_, refreshToken));
}

Task<> OAuthAuthentication::RevokeAuthorizationTokens(std::optional<AuthorizationToken> token) {
    Log::Info("RevokeAuthorizationTokens");
    const std::string& endpoint = settings_.revokeTokenEndpoint;
    // Both checks come before the posts are made, so a missing endpoint or token sends nothing.
    if (endpoint.empty()) throw InvalidOperationError("RevokeTokenEndpoint is null");
    if (!token) throw InvalidOperationError("AuthorizationToken cannot be null");
    const std::vector posts{
        Post(endpoint, TokenForms::Revocation("Bearer " + token->access_token, "access_token")),
        Post(endpoint, TokenForms::Revocation(token->refresh_token, "refresh_token")),
    };
    co_await WhenAll(posts);
}

Task<AuthorizationToken> OAuthAuthentication::RequestAuthorizationToken(HttpForm form) {
    Log::Info("RequestAuthorizationToken");
    const std::string answer = co_await Post(settings_.tokenEndpoint, std::move(form));
    co_return DeserializeJsonResponse<AuthorizationToken>(answer);
}

Task<std::string> OAuthAuthentication::Post(std::string endpoint, HttpForm form) {
    const HttpRequest request =
        AppendFormData(SetHeaders(BuildRequest("POST", endpoint, timeoutSeconds), headers_), form);
    try {
        co_return (co_await Http::Send(request, cancellation_)).body;
    } catch (const HttpError& failure) {
        // Callers have one type to catch for a failed request, with the HttpError kept in
        // `webRequestException`.
        throw OAuthException(failure);
    }
}

}  // namespace Zevrin::OAuth
