#pragma once

#include <string>

#include "family/accounts/oauth/toolkit/toolkit_records.h"
#include "platform/async/routine.h"
#include "platform/core/object.h"
#include "platform/net/http_request.h"

namespace ORVO::Backend::OAuth {

/// One operation of the older client. Make it with std::make_shared.
class OAuthAuthentication final : public Object {
public:
    explicit OAuthAuthentication(OAuthSettings settings, HttpHeaders additionalHeaders = {})
        : settings_(std::move(settings)), headers_(std::move(additionalHeaders)) {}

    /// With a token that is stamped.
    AuthorizationTokenEvent AccountTokenReceived;
    AuthorizationErrorEvent AccountTokenError;
    Event<> RevokeTokenComplete;
    AuthorizationErrorEvent RevokeTokenError;

    /// Opens the authorization page.
    void SendAuthorizationRequest();
    /// True if it is the state that was sent, or none was.
    bool IsAnswerTo(const std::string& received) const {
        return state_.empty() || state_ == received;
    }
    /// The same, but it can be asked once.
    bool VerifyAndResetState(const std::string& received);

    Routine DoTokenRequest(std::string code);
    Routine DoRefreshRequest(AuthorizationToken token);
    /// A post that fails ends it with an OAuthException, after the event.
    Routine DoRevokeToken(std::optional<AuthorizationToken> token);

private:
    std::string UrlWithPKCE();
    std::string UrlWithoutPKCE() const;
    HttpRequest FormPost(const std::string& endpoint, const HttpForm& form) const;
    Routine GetToken(HttpForm form);
    Routine RevokeToken(std::string token, std::string tokenTypeHint);

    OAuthSettings settings_;
    HttpHeaders headers_;
    std::string codeVerifier_;
    std::string state_;
};

}  // namespace ORVO::Backend::OAuth
