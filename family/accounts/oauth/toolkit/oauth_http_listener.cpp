/*
 * Waits for one browser redirect on a loopback HTTP server and raises AuthCodeReceived with its
 * code and state. Initialize must come before GetAuthCodeAsync, which starts Receive and returns
 * without waiting for it.
 */
#include "family/accounts/oauth/toolkit/oauth_http_listener.h"

#include "family/accounts/oauth/auth_token_listener.h"
#include "platform/core/log.h"
#include "platform/net/http_listener.h"

namespace ORVO::Backend::OAuth {

void OAuthHttpListener::Initialize(const std::string& redirectUri, std::string htmlPage) {
    if (http_) throw OAuthException("OAuthHttpListener already Initialized");
    const std::string prefix = redirectUri.ends_with('/') ? redirectUri : redirectUri + '/';
    http_ = std::make_shared<HttpListener>(prefix);
    redirectHtmlPageContent_ = std::move(htmlPage);
    Log::Info("Initializing with {}", prefix);
}

void OAuthHttpListener::GetAuthCodeAsync() {
    if (isWaiting_) throw LoginException("Authentication has already been started !");
    if (!http_) throw InvalidOperationError("OAuthHttpListener is not initialized");
    isWaiting_ = true;
    Receive(this, http_).Forget();
}

// Both parameters are held by value, so the listener and its server live on through the wait even
// if the caller lets go.
Task<> OAuthHttpListener::Receive(Ref<OAuthHttpListener> self, std::shared_ptr<HttpListener> http) {
    using Zevrin::OAuth::AuthTokenListener;
    const std::string url =
        "http://localhost" + co_await http->ServeOne(self->redirectHtmlPageContent_);
    // Disposed before the event, so that a handler may initialize and wait again at once.
    self->Dispose();
    const std::string code = AuthTokenListener::GetParameterValueFromUrl(url, "code");
    // Raised for an empty code too, so a handler must check.
    self->AuthCodeReceived.Raise(code, AuthTokenListener::GetParameterValueFromUrl(url, "state"));
    if (code.empty()) Log::Error("Received authorization code was empty");
}

void OAuthHttpListener::Dispose() {
    if (http_) std::exchange(http_, nullptr)->Close();
    isWaiting_ = false;
}

}  // namespace ORVO::Backend::OAuth
