#pragma once

#include <memory>

#include "family/accounts/access/authenticator_provider.h"
#include "family/accounts/access/login_access.h"

/// Stands for the controller before there is one, so that the services which the controller itself
/// needs can be given it. Until it has an implementation every call throws InvalidOperationError.
class LoginAccessControllerProxy final : public ILoginAccessController,
                                         public IAuthenticatorProvider {
public:
    std::shared_ptr<ILoginAccessController> LoginAccessControllerImplementation;

    /// Passes the provider's authenticators to those who have subscribed to this by now.
    void SetAuthenticatorProvider(const std::shared_ptr<IAuthenticatorProvider>& provider);
    void Dispose();

    Event<const std::string&>& onCurrentUserChanged() override {
        return real().onCurrentUserChanged();
    }
    Event<const Token&>& onSuccessfulAuthentication() override {
        return real().onSuccessfulAuthentication();
    }
    Event<const std::string&>& onFailedAuthentication() override {
        return real().onFailedAuthentication();
    }

    std::string CurrentUserID() const override { return real().CurrentUserID(); }
    std::string LastLoggedInUserId() const override { return real().LastLoggedInUserId(); }
    bool CurrentUserIsStubUser() const override { return real().CurrentUserIsStubUser(); }
    std::string PreviousUserID() const override { return real().PreviousUserID(); }
    bool PreviousUserWasStubUser() const override { return real().PreviousUserWasStubUser(); }
    void SetPreviousUserWasStubUser(bool was) override { real().SetPreviousUserWasStubUser(was); }
    bool LoggedIn() const override { return real().LoggedIn(); }
    bool LoggingIn() const override { return real().LoggingIn(); }
    bool SessionExpired() const override { return real().SessionExpired(); }
    const std::optional<Token>& CurrentToken() const override { return real().CurrentToken(); }
    void SetCurrentToken(std::optional<Token> token) override { real().SetCurrentToken(token); }
    HttpHeaders& AdditionalHeadersParameters() override {
        return real().AdditionalHeadersParameters();
    }

    Task<Token> RefreshSession(CancellationToken cancellation = {}) override {
        return real().RefreshSession(cancellation);
    }
    Task<std::optional<Token>> Login(CancellationToken cancellation = {}) override {
        return real().Login(cancellation);
    }
    Task<std::string> Logout(CancellationToken cancellation, bool forceLogout,
                             bool destroyLocalSavedata) override {
        return real().Logout(cancellation, forceLogout, destroyLocalSavedata);
    }
    void LoadSession() override { real().LoadSession(); }
    void AttemptAuthenticate() override { real().AttemptAuthenticate(); }
    void CancelAttempt() override { real().CancelAttempt(); }
    void SetTokenAndUser(const Token& newToken) override { real().SetTokenAndUser(newToken); }

    SharedLoginUsersList GetUsersFromSharedKeystore(bool clearCache, bool validUsersOnly,
                                                    const std::string& environment) override {
        return real().GetUsersFromSharedKeystore(clearCache, validUsersOnly, environment);
    }
    void AddUserToSharedKeystore(const SharedLoginUser& user, bool skipValidation) override {
        real().AddUserToSharedKeystore(user, skipValidation);
    }
    void RemoveUserFromSharedKeystore(const std::string& uuid) override {
        real().RemoveUserFromSharedKeystore(uuid);
    }
    void ClearSharedKeystore() override { real().ClearSharedKeystore(); }

private:
    ILoginAccessController& real() const;

    std::shared_ptr<IAuthenticatorProvider> provider_;
};
