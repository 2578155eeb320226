#pragma once

#include <memory>
#include <optional>
#include <string>

#include "family/accounts/oauth/authorization_token.h"
#include "family/accounts/oauth/oauth_settings.h"
#include "platform/async/task.h"
#include "platform/core/object.h"
#include "platform/net/http_request.h"

namespace Zevrin::OAuth {

/// One operation of the authorization-code flow with PKCE, under the settings as they were when it
/// began. Tokens are given as they came, not stamped. A request that fails is an OAuthException.
/// Make it with std::make_shared.
class OAuthAuthentication final : public Object {
public:
    /// The headers go with every post.
    OAuthAuthentication(OAuthSettings settings, HttpHeaders additionalHeaders,
                        CancellationToken cancellation);

    /// Opens the authorization page, waits for its redirect, and redeems the code.
    Task<AuthorizationToken> PerformBrowserAuthentication();
    Task<std::string> RequestAuthorizationCode(std::string codeChallenge,
                                               std::string codeChallengeMethod);
    Task<AuthorizationToken> ExchangeAuthorizationCodeForAccessToken(
        const std::string& authorizationCode, const std::string& codeVerifier);
    Task<AuthorizationToken> RefreshAccessToken(const std::string& refreshToken);
    /// Revokes the access token and the refresh token at once.
    Task<> RevokeAuthorizationTokens(std::optional<AuthorizationToken> token);

private:
    Task<AuthorizationToken> RequestAuthorizationToken(HttpForm form);
    /// Gives the body of the answer.
    Task<std::string> Post(std::string endpoint, HttpForm form);

    OAuthSettings settings_;
    HttpHeaders headers_;
    CancellationToken cancellation_;
};

}  // namespace Zevrin::OAuth
