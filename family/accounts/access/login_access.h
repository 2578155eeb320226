#pragma once

#include <optional>
#include <string>

#include "family/accounts/access/shared_login_users.h"
#include "family/accounts/oauth/authorization_token.h"
#include "platform/async/task.h"
#include "platform/core/error.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/net/http_headers.h"

/// A logout was given up because a child could not be synchronized. The cause lies several levels
/// down: look for it with Errors::Find.
class LoginAccessException final : public Error {
public:
    using Error::Error;
};

/// The gate to the accounts that our apps on this device share.
class ILoginAccessWithSharedKeystoreController {
public:
    virtual ~ILoginAccessWithSharedKeystoreController() = default;

    /// Without `clearCache` it answers from the last read, whatever environment that was for.
    virtual SharedLoginUsersList GetUsersFromSharedKeystore(
        bool clearCache, bool validUsersOnly, const std::string& backendEnvironment) = 0;
    /// An entry that is not valid is passed over, unless `skipValidation`.
    virtual void AddUserToSharedKeystore(const SharedLoginUser& user, bool skipValidation) = 0;
    virtual void RemoveUserFromSharedKeystore(const std::string& uuid) = 0;
    virtual void ClearSharedKeystore() = 0;
};

/// Knows which account is signed in, and signs in, refreshes and signs out. Make one with
/// std::make_shared.
class ILoginAccessController : public Object, public ILoginAccessWithSharedKeystoreController {
public:
    using Token = Zevrin::OAuth::AuthorizationToken;

    /// With the user id of every token that is set, changed or not.
    virtual Event<const std::string&>& onCurrentUserChanged() = 0;
    /// After a browser sign-in or a refresh.
    virtual Event<const Token&>& onSuccessfulAuthentication() = 0;
    /// With what went wrong in a browser sign-in.
    virtual Event<const std::string&>& onFailedAuthentication() = 0;

    /// Of the stored user data; empty without any.
    virtual std::string CurrentUserID() const = 0;
    /// Of the latest token, also after a logout.
    virtual std::string LastLoggedInUserId() const = 0;
    virtual bool CurrentUserIsStubUser() const = 0;
    /// Of the token before the latest.
    virtual std::string PreviousUserID() const = 0;
    virtual bool PreviousUserWasStubUser() const = 0;
    virtual void SetPreviousUserWasStubUser(bool wasStubUser) = 0;
    /// True once the user data is stored; a token alone is not enough. A guest counts.
    virtual bool LoggedIn() const = 0;
    virtual bool LoggingIn() const = 0;
    /// Also true without a token.
    virtual bool SessionExpired() const = 0;
    virtual const std::optional<Token>& CurrentToken() const = 0;
    /// Replaces the token and nothing else.
    virtual void SetCurrentToken(std::optional<Token> token) = 0;
    /// They go with every OAuth request.
    virtual HttpHeaders& AdditionalHeadersParameters() = 0;

    /// Gets a new token, and saves the session with it.
    virtual Task<Token> RefreshSession(CancellationToken cancellation = {}) = 0;
    /// Signs in through the browser. A failure is told by the event, and gives nothing.
    virtual Task<std::optional<Token>> Login(CancellationToken cancellation = {}) = 0;
    /// Synchronizes the children, revokes the tokens and clears the session; gives the user's id.
    /// A forced one skips the first step, and goes on if the second fails.
    virtual Task<std::string> Logout(CancellationToken cancellation, bool forceLogout,
                                     bool destroyLocalSavedata) = 0;
    /// Takes up the stored token, at the start.
    virtual void LoadSession() = 0;
    /// Starts a Login. Throws InvalidLoginOperationException while an attempt is open, which a
    /// failed one is until CancelAttempt.
    virtual void AttemptAuthenticate() = 0;
    virtual void CancelAttempt() = 0;
    /// Makes a token the current one and puts it in the session record, which is not saved.
    virtual void SetTokenAndUser(const Token& newToken) = 0;
};
