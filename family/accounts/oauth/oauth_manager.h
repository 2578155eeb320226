#pragma once

#include <memory>
#include <optional>
#include <string>

#include "family/accounts/oauth/authorization_token.h"
#include "family/accounts/oauth/oauth_settings.h"
#include "platform/async/task.h"
#include "platform/net/http_headers.h"

/// Gets, renews and revokes tokens, and keeps none.
class IOAuthManager {
public:
    using Token = Zevrin::OAuth::AuthorizationToken;

    virtual ~IOAuthManager() = default;

    /// Waits for the parent to sign in on the authorization page, for however long that takes.
    virtual Task<Token> LoginWithOAuth(const HttpHeaders& headers,
                                       CancellationToken cancellation) = 0;
    virtual Task<Token> RefreshToken(const std::string& refreshToken, const HttpHeaders& headers,
                                     CancellationToken cancellation) = 0;
    virtual Task<> RevokeToken(const std::optional<Token>& token, const HttpHeaders& headers,
                               CancellationToken cancellation) = 0;
};

namespace Zevrin::OAuth {

/// Gives each operation an OAuthAuthentication of its own, so they may overlap.
class OAuthManager final : public IOAuthManager {
public:
    /// It sees later changes to the settings.
    explicit OAuthManager(std::shared_ptr<const OAuthSettings> settings)
        : settings_(std::move(settings)) {}

    Task<Token> LoginWithOAuth(const HttpHeaders& headers, CancellationToken cancellation) override;
    Task<Token> RefreshToken(const std::string& refreshToken, const HttpHeaders& headers,
                             CancellationToken cancellation) override;
    Task<> RevokeToken(const std::optional<Token>& token, const HttpHeaders& headers,
                       CancellationToken cancellation) override;

private:
    std::shared_ptr<const OAuthSettings> settings_;
};

}  // namespace Zevrin::OAuth
