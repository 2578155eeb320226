#pragma once

#include <string>

#include "family/accounts/oauth/authorization_token.h"
#include "family/accounts/oauth/oauth_settings.h"
#include "family/accounts/session/account_records.h"
#include "platform/async/task.h"
#include "platform/core/object.h"

namespace PasswordGenerator {

/// It has no quote or backslash, so it needs no escaping in JSON.
std::string GeneratePassword(int length);

}  // namespace PasswordGenerator

/// Makes guest accounts, so that a family can play and save before a parent signs up. It is the
/// authorization-code flow without a browser: the back end answers the request with the code.
/// A request that fails is an HttpError. Make it with std::make_shared.
class StubUserService final : public Object {
public:
    using Token = Zevrin::OAuth::AuthorizationToken;

    /// The time limit is in seconds, for each request.
    StubUserService(std::string oAuthClientId, std::string redirectUri,
                    std::string userDataEndPoint, std::string tokenEndPoint, int timeout);

    Task<Token> CreateStubUser(CancellationToken cancellation);
    Task<> MigrateStubUser(std::string sourceUserId, std::string sourceUserAccessToken,
                           std::string destinationUserId, CancellationToken cancellation);

private:
    Task<AuthenticateData> RequestAuthorizationCode(std::string codeChallenge,
                                                    CancellationToken cancellation);
    Task<Token> GetOAuthTokens(std::string authorizationCode, std::string codeVerifier,
                               CancellationToken cancellation);

    Zevrin::OAuth::OAuthSettings client_;
    std::string userDataEndPoint_;
    int timeout_;
};
