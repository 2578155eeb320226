#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/backend/backend.h"

/// The family back end's accounts. Under /oauth it is an authorization server with a sign-in page,
/// PKCE, rotating refresh tokens and the token exchange; under /users it has guests, user data and
/// learning reports. An address that signs in for the first time becomes an account.
class AccountService final {
public:
    struct Account {
        std::string uuid;
        std::string username;
        std::string email;
        std::string password;
    };

    static constexpr const char* clientId = "tumo";

    explicit AccountService(Backend& backend);

    /// What the tokens that it issues from now on say of their lifetime.
    int tokenSeconds = 3600;
    /// By uuid.
    std::map<std::string, Account> accounts;
    /// The latest learning report for each child's id.
    std::map<std::string, std::string> reports;
    /// Every code, token, device secret and password that it has issued or been given.
    std::vector<std::string> secrets;

    /// The "backend" member of a settings file that points the app here, as JSON.
    std::string Settings(const std::string& redirectUri = "tumo://signed-in") const;
    /// The uuid of the account whose valid access token this is.
    std::optional<std::string> OwnerOf(const std::string& accessToken) const;
    /// Plays a parent who fills in the page at this URL. Gives the address that the browser is
    /// then sent to.
    std::string SignIn(const std::string& authorizationUrl, const std::string& email);
    /// From now on the access tokens issued so far get a 401. Refresh tokens stay good.
    void ExpireAccessTokens();

private:
    using Fields = std::map<std::string, std::string>;

    struct Code {
        std::string owner;
        Fields request;
    };

    void AddOAuthRoutes();
    void AddUserRoutes();
    BackendResponse Authorize(const Fields& request, const Fields& form);
    BackendResponse AnswerTokenRequest(const Fields& form);
    BackendResponse CreateGuest(const BackendRequest& request);
    BackendResponse IssueTokens(const std::string& owner, bool withDeviceSecret);
    std::string IssueCode(const std::string& owner, const Fields& request);
    std::string Remember(std::string secret);
    Account& AddAccount(std::string username, std::string email, std::string password);

    Backend& backend_;
    std::map<std::string, Code> codes_;
    /// Each to its owner.
    Fields accessTokens_;
    Fields refreshTokens_;
    Fields idTokens_;
    Fields deviceSecrets_;
};
