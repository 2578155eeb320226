#pragma once

#include <memory>

#include "family/accounts/access/authenticator_provider.h"
#include "family/accounts/access/login_access.h"
#include "family/accounts/access/shared_login_storage.h"
#include "family/accounts/session/session.h"

/// The controller of the stub environment. It signs in and out at once, without network or browser,
/// and never changes the keystore. An operation that does not fit its state throws at the call.
class LoginAccessControllerStub : public ILoginAccessController, public IAuthenticatorProvider {
public:
    LoginAccessControllerStub(
        std::shared_ptr<ORVO::ZevrinSharedLogin::ISharedLoginStorage> sharedLoginStorage,
        std::shared_ptr<Session> session)
        : storage_(std::move(sharedLoginStorage)), session_(std::move(session)) {}

    /// These are answered as they are, whoever is signed in.
    std::string userId = "UserStub";
    std::string previousUserID;
    bool currentUserIsStubUser = false;

    Event<const std::string&>& onCurrentUserChanged() override { return onCurrentUserChanged_; }
    Event<const Token&>& onSuccessfulAuthentication() override { return onSuccessful_; }
    Event<const std::string&>& onFailedAuthentication() override { return onFailed_; }

    std::string CurrentUserID() const override { return userId; }
    std::string LastLoggedInUserId() const override { return userId; }
    bool CurrentUserIsStubUser() const override { return currentUserIsStubUser; }
    std::string PreviousUserID() const override { return previousUserID; }
    bool PreviousUserWasStubUser() const override { return previousUserWasStubUser_; }
    void SetPreviousUserWasStubUser(bool was) override { previousUserWasStubUser_ = was; }
    bool LoggedIn() const override { return loggedIn_; }
    bool LoggingIn() const override { return false; }
    bool SessionExpired() const override { return false; }
    const std::optional<Token>& CurrentToken() const override { return currentToken_; }
    void SetCurrentToken(std::optional<Token> token) override { currentToken_ = std::move(token); }
    HttpHeaders& AdditionalHeadersParameters() override { return additionalHeaders_; }

    Task<Token> RefreshSession(CancellationToken cancellation = {}) override;
    Task<std::optional<Token>> Login(CancellationToken cancellation = {}) override;
    Task<std::string> Logout(CancellationToken cancellation, bool forceLogout,
                             bool destroyLocalSavedata) override;
    void LoadSession() override { loggedIn_ = !session_->data.userId().empty(); }
    void AttemptAuthenticate() override { Login().Forget(); }
    void CancelAttempt() override {}
    void SetTokenAndUser(const Token& newToken) override;

    /// Gives every entry, whatever is asked for.
    SharedLoginUsersList GetUsersFromSharedKeystore(bool, bool, const std::string&) override;
    void AddUserToSharedKeystore(const SharedLoginUser&, bool) override {}
    void RemoveUserFromSharedKeystore(const std::string&) override {}
    void ClearSharedKeystore() override {}

private:
    Token Authenticate();

    std::shared_ptr<ORVO::ZevrinSharedLogin::ISharedLoginStorage> storage_;
    std::shared_ptr<Session> session_;
    Event<const std::string&> onCurrentUserChanged_;
    Event<const Token&> onSuccessful_;
    Event<const std::string&> onFailed_;
    std::optional<Token> currentToken_;
    HttpHeaders additionalHeaders_;
    bool previousUserWasStubUser_ = false;
    bool loggedIn_ = false;
};
