/*
 * Runs the authorization-code flow with events instead of return values. SendAuthorizationRequest
 * opens the page and, with PKCE, stores the state and the verifier; VerifyAndResetState checks the
 * redirect's state, and DoTokenRequest redeems its code with the stored verifier. Token requests
 * and renewals both end in GetToken, which raises AccountTokenReceived or AccountTokenError.
 * Revocation posts the two tokens one after the other and reports through events of its own.
 */
#include "family/accounts/oauth/toolkit/toolkit_authentication.h"

#include "family/accounts/browser/browser.h"
#include "family/accounts/oauth/pkce.h"
#include "family/accounts/oauth/token_forms.h"
#include "family/accounts/oauth/token_reply.h"
#include "platform/core/log.h"
#include "platform/core/ordered_map.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/text/strings.h"
#include "platform/text/url.h"

namespace ORVO::Backend::OAuth {

namespace {

namespace Current = Zevrin::OAuth;

struct JsonError {
    std::string error;
    std::string error_description;

    void Describe(JsonFields& f) {
        f("error", error);
        f("error_description", error_description);
    }
};

// A body that is not JSON, such as a proxy's HTML page, counts as one without an error.
JsonError ErrorIn(const std::string& body) try {
    return ReadJson<JsonError>(body);
} catch (const FormatError&) {
    return {};
}

}  // namespace

void OAuthAuthentication::SendAuthorizationRequest() {
    const bool fullscreen =
        Device::facts().isMobile &&
        settings_.androidBrowserSettings == OAuthSettings::AndroidBrowserSettings::Fullscreen;
    Zevrin::Browser::BrowserUtils::PlatformBrowser()->OpenURL(
        settings_.disablePKCE ? UrlWithoutPKCE() : UrlWithPKCE(), false, fullscreen);
}

std::string OAuthAuthentication::UrlWithPKCE() {
    const Current::CodeVerifier pkce = Current::CodeVerifierGenerator::Create();
    // A new request overwrites both the verifier and the state, so a code from an earlier request
    // no longer has its verifier here.
    codeVerifier_ = pkce.codeVerifier;
    state_ = Current::CryptoRandom::NextState();
    return Current::AuthorizationRequestBuilder::Build(
        settings_.authorizationEndpoint, settings_.clientId, state_, settings_.redirectUri,
        settings_.scope, pkce.codeChallenge, pkce.method);
}

std::string OAuthAuthentication::UrlWithoutPKCE() const {
    OrderedMap<std::string, std::string> parameters{
        {"response_type", "code"},
        {"scope", Url::EscapeData(Strings::Join(settings_.scope, " "))},
        {"redirect_uri", settings_.redirectUri},
        {"client_id", settings_.clientId},
        {"access_type", "offline"},
        {"prompt", "consent"},
    };
    // Set after the defaults, so a setting with the key `prompt` takes the place of `consent`.
    for (const auto& [key, value] : settings_.additionalAuthorizationParameters) {
        parameters.Set(key, value);
    }
    std::vector<std::string> pairs;
    for (const auto& [key, value] : parameters) pairs.push_back(key + '=' + value);
    return settings_.authorizationEndpoint + '?' + Strings::Join(pairs, "&");
}

bool OAuthAuthentication::VerifyAndResetState(const std::string& received) {
    // Compared before it is cleared. Right or wrong, the answer uses the state up, so a state
    // serves for one check.
    const bool answers = IsAnswerTo(received);
    state_.clear();
    return answers;
}

Routine OAuthAuthentication::DoTokenRequest(std::string code) {
    return GetToken(Current::TokenForms::CodeExchange(settings_, code, codeVerifier_));
}

Routine OAuthAuthentication::DoRefreshRequest(AuthorizationToken token) {
    return GetToken(Current::TokenForms::Refresh(settings_, token.refresh_token));
}

HttpRequest OAuthAuthentication::FormPost(const std::string& endpoint, const HttpForm& form) const {
    HttpRequest request{
        .method = "POST", .url = endpoint, .headers = {{"Accept", "application/json"}}};
    // `headers_` goes in last, on top of Accept and what the form sets.
    request.SetForm(form).headers.SetAll(headers_);
    return request;
}

Routine OAuthAuthentication::GetToken(HttpForm form) {
    const HttpTransfer transfer = Http::Start(FormPost(settings_.tokenEndpoint, form));
    co_await transfer.UntilDone();
    const HttpResponse& answer = transfer.response();
    // Read whatever the status is, for a server may report an error with 200 too. Status 400 with
    // an `error` of "invalid_grant" gives "Error 400 --> invalid_grant".
    const JsonError refusal = ErrorIn(answer.body);
    if (answer.status != 200) {
        AccountTokenError.Raise(fmt::format("Error {} --> {}", answer.status, refusal.error));
    } else if (!refusal.error.empty()) {
        AccountTokenError.Raise("Error : " + refusal.error + '\n' + refusal.error_description);
    } else {
        // ErrorIn finds nothing in a malformed body, so with status 200 it is here that one
        // throws, and neither event is raised.
        auto token = Current::ParseFromJson<AuthorizationToken>(answer.body);
        // With itself as the answer, the token keeps its values and gains the issue time that
        // `expires_in` counts from.
        token.Refresh(token);
        AccountTokenReceived.Raise(token);
    }
}

Routine OAuthAuthentication::DoRevokeToken(std::optional<AuthorizationToken> token) {
    if (settings_.revokeTokenEndpoint.empty()) {
        co_return Log::Error("revokeToken endpoint is null");
    }
    if (!token) co_return Log::Info("no token to revoke");
    // RevokeToken throws on failure, so if this one fails the refresh token is not posted and
    // RevokeTokenComplete is not raised.
    co_await RevokeToken("Bearer " + token->access_token, "access_token");
    co_await RevokeToken(token->refresh_token, "refresh_token");
    Log::Info("RevokeToken complete");
    RevokeTokenComplete.Raise();
}

Routine OAuthAuthentication::RevokeToken(std::string token, std::string tokenTypeHint) {
    const HttpTransfer transfer = Http::Start(FormPost(
        settings_.revokeTokenEndpoint, Current::TokenForms::Revocation(token, tokenTypeHint)));
    co_await transfer.UntilDone();
    const HttpResponse& answer = transfer.response();
    if (answer.status == 200) co_return;
    const std::string error =
        fmt::format("Error revoking {} {} --> {}", tokenTypeHint, answer.status, answer.error);
    // Raised before the throw, which ends DoRevokeToken as well.
    RevokeTokenError.Raise(error);
    throw OAuthException(error);
}

}  // namespace ORVO::Backend::OAuth
