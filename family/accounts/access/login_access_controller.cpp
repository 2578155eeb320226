/*
 * Keeps the current token, the session record and the authenticator given to other clients in
 * step. A sign-in, a refresh and a stored session all pass through SetTokenAndUser, which replaces
 * the token and announces it; a logout goes through ClearLocalLoginState, which takes it away
 * again. Two flags follow a browser sign-in, and Refresh reads one of them to decide whether to
 * announce its success. The network calls are awaited, so state can change meanwhile, and several
 * steps copy or compare it for that reason.
 */
#include "family/accounts/access/login_access_controller.h"

#include "family/accounts/access/jwt_token_decoder.h"
#include "family/accounts/backend/login_errors.h"
#include "family/accounts/browser/browser.h"
#include "platform/async/task_combinators.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/text/strings.h"

using Zevrin::Browser::BrowserUtils::PlatformBrowser;
using Zevrin::OAuth::AuthorizationToken;

namespace {

/// Under this id a game saves for the family until it has a child to save for.
constexpr const char* defaultFamilyProfileId = "default_z_family_user";

/// Puts the controller's token of the moment on a request.
class ZevrinAuthenticator final : public ORVO::Backend::Authenticator::IAuthenticator {
public:
    explicit ZevrinAuthenticator(Ref<ILoginAccessController> controller)
        : controller_(std::move(controller)) {}

    // Looks at the controller each time, so an authenticator that a client kept past a logout
    // stops working as soon as the token is gone.
    bool CanAuthenticate() const override { return controller_ && controller_->CurrentToken(); }

    void AuthenticateRequestHeaders(HttpHeaders& headers) override {
        if (!CanAuthenticate()) throw InvalidOperationError("Nobody is signed in");
        // A header that is already there is refused, not overwritten, so a request cannot silently
        // change the account it speaks for.
        if (headers.Has("Authorization")) throw ArgumentError("The request is authorized already");
        headers.Set("Authorization", "Bearer " + controller_->CurrentToken()->access_token);
    }

private:
    Ref<ILoginAccessController> controller_;
};

// Tells only whether the token can be read. An expired one passes, since Decode does not look at
// exp.
bool Decodes(const AuthorizationToken& token) try {
    JWTTokenDecoder::Decode(token.access_token);
    return true;
} catch (const Error&) {
    return false;
}

}  // namespace

// Takes up no token and raises no event. LoadSession does both, which gives listeners time to
// subscribe in between.
LoginAccessController::LoginAccessController(
    std::shared_ptr<const Zevrin::OAuth::OAuthSettings> settings,
    std::shared_ptr<IOAuthManager> oAuthManager,
    std::shared_ptr<ORVO::ZevrinSharedLogin::ISharedLoginStorage> sharedLoginStorage,
    std::shared_ptr<Zevrin::Profiles::ISyncProfileManager> profileManager,
    std::shared_ptr<Session> session, StateManagerFactory profileStateManagerFactory,
    bool bypassSharedLoginStorage)
    : settings_(std::move(settings)),
      oAuthManager_(std::move(oAuthManager)),
      keystore_(std::move(sharedLoginStorage), bypassSharedLoginStorage),
      profileManager_(std::move(profileManager)),
      session_(std::move(session)),
      profileStateManagerFactory_(std::move(profileStateManagerFactory)) {}

void LoginAccessController::LoadSession() {
    SessionData& stored = session_->data;
    // Even a signed-out start raises the event, with an authenticator whose CanAuthenticate is
    // false.
    if (stored.token.access_token.empty()) return SetAuthenticator();
    if (Decodes(stored.token)) return SetTokenAndUser(stored.token);

    Log::Error("The stored token cannot be decoded; starting signed out");
    // Every field not named here falls back to its default, which drops the token. The new record
    // is complete before it is assigned, so it can read from the one it replaces.
    stored = {.defaultUserId = stored.defaultUserId,
              .backendEnvironment = stored.backendEnvironment,
              .sessionCount = stored.sessionCount};
    session_->Save();
    SetAuthenticator();
}

void LoginAccessController::SetTokenAndUser(const Token& newToken) {
    const Token token = newToken;  // It may be the very one that is about to be replaced.
    // Decoded before any member changes, so a malformed token throws and leaves the previous
    // sign-in as it was.
    const std::string userId = JWTTokenDecoder::ExtractUserIDFromToken(token.access_token);
    // The latest id moves to previous on each call. Signing in as A and then B gives previous A
    // and latest B; refreshing B's token then makes both B.
    previousUserID_ = std::exchange(lastLoggedInUserId_, userId);
    currentToken_ = token;
    Log::Info("previousUserID set to: {}", previousUserID_);
    // Listeners already find the new token in the controller, but the session record still holds
    // the old one.
    onCurrentUserChanged_.Raise(userId);
    Log::Info("LastLoggedInUserId set to: {}", userId);
    SetAuthenticator();

    session_->data.token = token;
    // A token without a device secret leaves the stored secret and its id token alone; the two are
    // only replaced together.
    if (Strings::IsBlank(token.device_secret)) return;
    session_->data.deviceSecret = token.device_secret;
    session_->data.idToken = token.id_token;
}

void LoginAccessController::SetAuthenticator() {
    // Sent whether or not there is a token, so a listener must ask CanAuthenticate. The null that
    // means logout comes from ClearLocalLoginState.
    onAuthenticatorSet.Raise(std::make_shared<ZevrinAuthenticator>(this));
}

void LoginAccessController::AttemptAuthenticate() {
    Log::Info("AttemptAuthenticate");
    if (authenticationAttempt_) {
        throw InvalidLoginOperationException("An Authentication Attempt is already running !");
    }
    authenticationAttempt_ = true;
    // Nobody awaits this task, which is why Login catches its failures itself and reports them by
    // events.
    Login().Forget();
}

Task<std::optional<AuthorizationToken>> LoginAccessController::Login(
    CancellationToken cancellation) {
    Log::Info("Login");
    // An abandoned sign-in would take this one's redirect for a forgery.
    std::exchange(loginSuperseded_, {}).Cancel();
    // Belongs to the new source, which is cancelled only when another Login replaces it. The catch
    // below uses it to tell a superseded sign-in from a failed one.
    const CancellationToken superseded = loginSuperseded_.token();
    const auto ending = CancellationSource::Linked({cancellation, superseded});
    authenticationInProgress_ = true;
    try {
        const Token token =
            co_await oAuthManager_->LoginWithOAuth(additionalHeaders_, ending.token());
        SetTokenAndUser(token);
        PlatformBrowser()->Dismiss();
        authenticationAttempt_ = false;
        // Raised after the token is in place, so a listener can make requests at once. The
        // in-progress flag is still set, which keeps a refresh that ends meanwhile from raising
        // the same event.
        onSuccessful_.Raise(token);
        EndAuthenticationAttempt();
        onAttemptComplete.Raise();
        co_return token;
    } catch (...) {
        // A superseded sign-in ends quietly, because dismissing the browser now would close the
        // page of the one that replaced it. A cancellation by the caller is still reported as a
        // failure.
        if (!superseded.isCancelled()) {
            FailedAuthentication(Errors::Describe(std::current_exception()));
        }
        co_return std::nullopt;
    }
}

// Leaves both flags set, so the attempt counts as open until CancelAttempt, even though the
// browser is gone.
void LoginAccessController::FailedAuthentication(const std::string& error) {
    Log::Info("Failed Auth: {}", error);
    PlatformBrowser()->Dismiss();
    onFailed_.Raise(error);
    onFailedGetUserInfo.Raise(error);
}

void LoginAccessController::CancelAttempt() {
    // Nothing may go on listening on a port for a page that was given up.
    PlatformBrowser()->Dismiss();
    EndAuthenticationAttempt();
    onCancelLogin.Raise();
}

void LoginAccessController::EndAuthenticationAttempt() {
    authenticationInProgress_ = false;
    authenticationAttempt_ = false;
}

Task<AuthorizationToken> LoginAccessController::RefreshSession(CancellationToken cancellation) {
    // A refresh token may be good for one use only. So callers share one request, and it is seen
    // through even when they stop waiting.
    cancellation.ThrowIfCancelled();
    // Callers that arrive while a request runs get that same task. Once it is done, whether it
    // succeeded or failed, the next call starts a new one.
    if (!refresh_ || refresh_->isDone()) refresh_ = Refresh();
    // A copy, because refresh_ may be replaced while this caller is still waiting.
    const Task<Token> refresh = *refresh_;
    co_return co_await WithCancellation(refresh, cancellation);
}

Task<AuthorizationToken> LoginAccessController::Refresh() {
    if (!currentToken_) throw InvalidOperationError("There is no token to refresh");
    // Copied before the wait, both to build the new token on and to recognize afterwards whether
    // the current one is still the same.
    Token token = *currentToken_;
    const Token answer =
        co_await oAuthManager_->RefreshToken(token.refresh_token, additionalHeaders_, {});
    // After a logout or another sign-in, it would bring the old account back.
    if (!currentToken_ || currentToken_->access_token != token.access_token) {
        throw OperationCancelled();
    }
    token.Refresh(answer);
    SetTokenAndUser(token);
    // SetTokenAndUser only fills the record. If the refresh token was good for one use, a record
    // left unsaved would give the next start a spent one.
    session_->Save();
    // To a login screen that is waiting for the browser, this would look like its own outcome.
    if (!authenticationInProgress_) onSuccessful_.Raise(token);
    co_return token;
}

Task<std::string> LoginAccessController::Logout(CancellationToken cancellation, bool forceLogout,
                                                bool destroyLocalSavedata) {
    if (!LoggedIn()) throw Zevrin::Family::LoginException("No user to sign out", true, false);
    Log::Info("===> Logging out");
    // The list is taken before the waits, so the children whose data is destroyed at the end are
    // those who were there when the logout began.
    const std::vector<ProfilePtr> profiles = profileManager_->profiles();
    if (forceLogout) {
        Log::Info("Forcing Logout.");
    } else {
        // If this throws, nothing has been revoked or cleared yet, and the user stays signed in.
        co_await SynchronizeBeforeLogout(profiles, cancellation);
    }
    try {
        co_await AttemptLogout(cancellation);
    } catch (const Error&) {
        if (!forceLogout) throw;
    }
    ClearLocalLoginState();
    if (destroyLocalSavedata) DestroyLocalSavedata(profiles);
    // Still the id of the user who just left, since ClearLocalLoginState does not reset it.
    co_return lastLoggedInUserId_;
}

Task<> LoginAccessController::SynchronizeBeforeLogout(std::vector<ProfilePtr> profiles,
                                                      CancellationToken cancellation) {
    // All children are started before any is awaited, and one failure does not stop the wait for
    // the rest.
    std::vector<Task<ProfilePtr>> outcomes;
    for (const ProfilePtr& profile : profiles) {
        outcomes.push_back(profileManager_->Synchronize(profile, cancellation));
    }
    co_await WhenAllSettled(outcomes);

    std::exception_ptr obstacle;
    for (const auto& outcome : outcomes) {
        // A state that could not be applied here is a newer one, and safe in the cloud.
        const std::exception_ptr error = outcome.error();
        if (Errors::Find<Zevrin::Profiles::ProfileStateSynchronizationException>(error)) continue;
        // Keeps the first real failure in the order of the profiles; a success has no error and
        // leaves this null. With three children, where the second has only an unapplied state and
        // the third lost its connection, the third's error becomes the cause.
        if (!obstacle) obstacle = error;
    }
    if (obstacle) throw LoginAccessException("Some profile could not be synchronized", obstacle);
}

Task<> LoginAccessController::AttemptLogout(CancellationToken cancellation) {
    // The browser's own session is dealt with before the revocation, so that has happened even
    // when the request below fails.
    if (Device::facts().isMobile) {
        PlatformBrowser()->ClearBrowsingData();
    } else if (!settings_->sessionDestructionEndpoint.empty()) {
        PlatformBrowser()->OpenURL(settings_->sessionDestructionEndpoint, true, false);
    }
    co_await oAuthManager_->RevokeToken(currentToken_, additionalHeaders_, cancellation);
}

void LoginAccessController::ClearLocalLoginState() {
    keystore_.Remove(lastLoggedInUserId_);
    // Reset before the event, so a listener that asks for the token already finds none.
    // AttemptLogout needs it for the revocation and must come earlier.
    currentToken_.reset();
    onAuthenticatorSet.Raise(nullptr);

    // A record of another environment would have the next start clear the device's data.
    const BackendEnvironment environment = session_->data.backendEnvironment;
    session_->Delete();
    session_->data.backendEnvironment = environment;
    // A logout gives the device a new default id, whereas LoadSession keeps the old one when it
    // drops an unreadable token.
    session_->data.GenerateDefaultUserId();
    session_->Save();
}

void LoginAccessController::DestroyLocalSavedata(const std::vector<ProfilePtr>& profiles) {
    using Zevrin::Profiles::Profile;
    // Guarded wraps each removal, not the whole loop, so trouble with one child is kept apart from
    // the others.
    for (const ProfilePtr& profile : profiles) Guarded([&] { profileManager_->Remove(profile); });
    // These two ids are cleared by name, apart from the profiles in the list, and only where a
    // state exists. Each state manager is disposed of either way.
    for (const char* id : {Profile::DefaultId, defaultFamilyProfileId}) {
        const auto save = profileStateManagerFactory_(std::make_shared<Profile>(id));
        if (save->GetState()) save->SetState(nullptr);
        save->Dispose();
    }
}
