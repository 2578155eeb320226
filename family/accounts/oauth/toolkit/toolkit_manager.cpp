/*
 * Runs the browser sign-in, the refresh and the revocation of an OAuth token, with a new operation
 * object for each. Sign-in is a routine: it opens the authorization page, waits until a deep link
 * brings the code, checks the state and then starts the exchange for a token. Sign-in and refresh
 * both end in TakeToken, which stores the token before it raises the event. An operation's errors
 * come out through the manager's own events.
 */
#include "family/accounts/oauth/toolkit/toolkit_manager.h"

#include "family/accounts/browser/browser.h"
#include "family/accounts/oauth/toolkit/deep_link_listener.h"
#include "family/accounts/oauth/toolkit/toolkit_authentication.h"
#include "platform/core/log.h"

namespace ORVO::Backend::OAuth {

using Zevrin::Browser::BrowserUtils::PlatformBrowser;

void OAuthManager::Authenticate() {
    if (!authenticationRoutine_.isRunning()) authenticationRoutine_ = StartRoutine(SignIn());
}

void OAuthManager::RestartAuthentication() {
    CancelAuthentication();
    Authenticate();
}

// Only the wait for the link can be cancelled. SignIn empties the handle before the token
// exchange, so from then on this returns without raising the event.
void OAuthManager::CancelAuthentication() {
    Log::Info("Cancelling OAuth process");
    if (!authenticationRoutine_.isRunning()) return;
    std::exchange(authenticationRoutine_, {}).Stop();
    AuthenticationCancelled.Raise();
    PlatformBrowser()->Dismiss();
}

Routine OAuthManager::SignIn() {
    // The endpoint is logged up to its '?', which keeps query parameters out of the log. Without a
    // '?', find gives npos and the whole endpoint is logged.
    Log::Info("Starting OAuth process: client {}, endpoint {}", settings.clientId,
              settings.authorizationEndpoint.substr(0, settings.authorizationEndpoint.find('?')));
    if (!deepLinkListener) throw InvalidOperationError("DeepLink null");
    const auto operation = NewOperation();
    // Declared before `waiting`, so they are destroyed after it: the handler holds references to
    // them.
    std::string code, state;
    Object waiting;  // The subscription ends with this routine.
    // Any program can send a link: an answer to another request is told of and passed over, and
    // the wait goes on for the answer to this one.
    deepLinkListener->AuthorizationCodeReceived.Subscribe(
        &waiting, [&](const std::string& newCode, const std::string& newState) {
            if (!operation->IsAnswerTo(newState)) {
                Log::Warning("A sign-in answer was passed over: its state did not match.");
                return;
            }
            code = newCode;
            state = newState;
        });
    // Sent only after subscribing, so that no answer can arrive unheard.
    operation->SendAuthorizationRequest();
    co_await Until([&] { return !code.empty(); });

    authenticationRoutine_ = {};
    PlatformBrowser()->Dismiss();
    if (!operation->VerifyAndResetState(state)) {
        co_return AuthorizationError.Raise("failed authentication status check");
    }
    operation->AccountTokenReceived.Subscribe(this, &OAuthManager::TakeToken);
    StartRoutine(operation->DoTokenRequest(code));
}

void OAuthManager::RefreshToken() {
    Log::Info("Refreshing OAuth token");
    if (!currentToken) {
        throw LoginException(
            "Refresh token can only be done if a valid access token has already been received.");
    }
    if (currentToken->refresh_token.empty()) {
        throw LoginException("Refresh token is null or not granted");
    }
    const auto operation = NewOperation();
    operation->AccountTokenReceived.Subscribe(
        this, [this, previous = *currentToken](const AuthorizationToken& answer) {
            // The answer is applied to a copy of the token as it was when the refresh began.
            // currentToken changes only in TakeToken, so a refresh that brings no answer leaves
            // the old token in place.
            AuthorizationToken merged = previous;
            merged.Refresh(answer);
            TakeToken(merged);
        });
    StartRoutine(operation->DoRefreshRequest(*currentToken));
}

void OAuthManager::RevokeToken() {
    StartRoutine(NewOperation()->DoRevokeToken(currentToken));
}

// AccountTokenReceived is left to the caller, because a sign-in takes the token whole while a
// refresh merges it first.
std::shared_ptr<OAuthAuthentication> OAuthManager::NewOperation() {
    auto operation = std::make_shared<OAuthAuthentication>(settings, AdditionalHeadersParameters);
    operation->AccountTokenError.Subscribe(
        this, [this](const std::string& error) { AuthorizationError.Raise(error); });
    operation->RevokeTokenError.Subscribe(
        this, [this](const std::string& error) { TokenRevokeError.Raise(error); });
    operation->RevokeTokenComplete.Subscribe(this, [this] { TokenRevokeComplete.Raise(); });
    return operation;
}

void OAuthManager::TakeToken(const AuthorizationToken& token) {
    currentToken = token;
    AuthorizationTokenReady.Raise(token);
}

}  // namespace ORVO::Backend::OAuth
