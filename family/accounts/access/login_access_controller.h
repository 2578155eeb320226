#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "family/accounts/access/authenticator_provider.h"
#include "family/accounts/access/login_access.h"
#include "family/accounts/access/shared_login_keystore.h"
#include "family/accounts/oauth/oauth_manager.h"
#include "family/accounts/session/session.h"
#include "family/profiles/cloud/profile_state_manager.h"
#include "family/profiles/cloud/sync_profile_manager.h"

/// The controller for a real back end.
class LoginAccessController final : public ILoginAccessController, public IAuthenticatorProvider {
public:
    using ProfilePtr = Zevrin::Profiles::ProfilePtr;
    using StateManagerFactory = std::function<Zevrin::Profiles::StateManagerPtr(const ProfilePtr&)>;

    LoginAccessController(
        std::shared_ptr<const Zevrin::OAuth::OAuthSettings> settings,
        std::shared_ptr<IOAuthManager> oAuthManager,
        std::shared_ptr<ORVO::ZevrinSharedLogin::ISharedLoginStorage> sharedLoginStorage,
        std::shared_ptr<Zevrin::Profiles::ISyncProfileManager> profileManager,
        std::shared_ptr<Session> session, StateManagerFactory profileStateManagerFactory,
        bool bypassSharedLoginStorage = false);

    Event<const std::string&> onFailedGetUserInfo;
    Event<> onAttemptComplete;
    Event<> onCancelLogin;

    Event<const std::string&>& onCurrentUserChanged() override { return onCurrentUserChanged_; }
    Event<const Token&>& onSuccessfulAuthentication() override { return onSuccessful_; }
    Event<const std::string&>& onFailedAuthentication() override { return onFailed_; }

    std::string CurrentUserID() const override { return session_->data.userId(); }
    std::string LastLoggedInUserId() const override { return lastLoggedInUserId_; }
    bool CurrentUserIsStubUser() const override {
        return LoggedIn() && session_->data.IsStubUser();
    }
    std::string PreviousUserID() const override { return previousUserID_; }
    bool PreviousUserWasStubUser() const override { return previousUserWasStubUser_; }
    void SetPreviousUserWasStubUser(bool was) override { previousUserWasStubUser_ = was; }
    bool LoggedIn() const override { return !CurrentUserID().empty(); }
    bool LoggingIn() const override { return authenticationInProgress_; }
    bool SessionExpired() const override { return !currentToken_ || currentToken_->Expired(); }
    const std::optional<Token>& CurrentToken() const override { return currentToken_; }
    void SetCurrentToken(std::optional<Token> token) override { currentToken_ = std::move(token); }
    HttpHeaders& AdditionalHeadersParameters() override { return additionalHeaders_; }

    Task<Token> RefreshSession(CancellationToken cancellation = {}) override;
    Task<std::optional<Token>> Login(CancellationToken cancellation = {}) override;
    Task<std::string> Logout(CancellationToken cancellation, bool forceLogout,
                             bool destroyLocalSavedata) override;
    void LoadSession() override;
    void AttemptAuthenticate() override;
    void CancelAttempt() override;
    void SetTokenAndUser(const Token& newToken) override;

    SharedLoginUsersList GetUsersFromSharedKeystore(bool clearCache, bool validUsersOnly,
                                                    const std::string& environment) override {
        return keystore_.GetUsers(clearCache, validUsersOnly, environment);
    }
    void AddUserToSharedKeystore(const SharedLoginUser& user, bool skipValidation) override {
        keystore_.Add(user, skipValidation);
    }
    void RemoveUserFromSharedKeystore(const std::string& uuid) override { keystore_.Remove(uuid); }
    void ClearSharedKeystore() override { keystore_.Clear(); }

private:
    void SetAuthenticator();
    void EndAuthenticationAttempt();
    void FailedAuthentication(const std::string& error);
    Task<Token> Refresh();
    Task<> SynchronizeBeforeLogout(std::vector<ProfilePtr> profiles,
                                   CancellationToken cancellation);
    Task<> AttemptLogout(CancellationToken cancellation);
    void ClearLocalLoginState();
    void DestroyLocalSavedata(const std::vector<ProfilePtr>& profiles);

    std::shared_ptr<const Zevrin::OAuth::OAuthSettings> settings_;
    std::shared_ptr<IOAuthManager> oAuthManager_;
    SharedLoginKeystore keystore_;
    std::shared_ptr<Zevrin::Profiles::ISyncProfileManager> profileManager_;
    std::shared_ptr<Session> session_;
    StateManagerFactory profileStateManagerFactory_;

    Event<const std::string&> onCurrentUserChanged_;
    Event<const Token&> onSuccessful_;
    Event<const std::string&> onFailed_;

    std::optional<Token> currentToken_;
    HttpHeaders additionalHeaders_;
    std::string lastLoggedInUserId_;
    std::string previousUserID_;
    bool previousUserWasStubUser_ = false;
    bool authenticationInProgress_ = false;
    bool authenticationAttempt_ = false;
    /// Cancelled when a later sign-in takes the place of the latest.
    CancellationSource loginSuperseded_;
    std::optional<Task<Token>> refresh_;
};
