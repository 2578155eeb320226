/*
 * Starts each operation on a new OAuthAuthentication that holds its own copy of the settings as
 * they are at the call. A later change to the shared settings therefore reaches the next operation
 * and not one in progress.
 */
#include "family/accounts/oauth/oauth_manager.h"

#include "family/accounts/oauth/oauth_authentication.h"

namespace Zevrin::OAuth {

Task<AuthorizationToken> OAuthManager::LoginWithOAuth(const HttpHeaders& headers,
                                                      CancellationToken cancellation) {
    return std::make_shared<OAuthAuthentication>(*settings_, headers, cancellation)
        ->PerformBrowserAuthentication();
}

Task<AuthorizationToken> OAuthManager::RefreshToken(const std::string& refreshToken,
                                                    const HttpHeaders& headers,
                                                    CancellationToken cancellation) {
    return std::make_shared<OAuthAuthentication>(*settings_, headers, cancellation)
        ->RefreshAccessToken(refreshToken);
}

Task<> OAuthManager::RevokeToken(const std::optional<Token>& token, const HttpHeaders& headers,
                                 CancellationToken cancellation) {
    // An empty `token` is passed on as it is, and the operation refuses it with
    // InvalidOperationError.
    return std::make_shared<OAuthAuthentication>(*settings_, headers, cancellation)
        ->RevokeAuthorizationTokens(token);
}

}  // namespace Zevrin::OAuth
