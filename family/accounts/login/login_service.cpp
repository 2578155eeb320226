/*
 * Signs accounts in and mends sessions that lack a device secret. Each public login makes its own
 * checks and gives SignIn a function that gets the token. ContinueLogin then stores the token,
 * loads the user data, synchronizes profiles for users that are not stubs and updates the shared
 * keystore. A failure in these steps goes to HandleFailedLogin, which signs out and then stays
 * silent, retries or rethrows. The steps share the manager's session and the two analytics labels
 * that SignIn sets.
 */
#include "family/accounts/login/login_service.h"

#include "family/accounts/access/login_access.h"
#include "family/accounts/backend/family_service.h"
#include "family/accounts/backend/login_errors.h"
#include "family/accounts/session/session.h"
#include "family/profiles/cloud/sync_profile_manager.h"
#include "family/shell/core/product_settings.h"
#include "family/shell/dialogs/user_choice_dialog.h"
#include "family/shell/family_manager.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/net/http_response.h"
#include "platform/text/strings.h"
#include "services/analytics/analytics.h"
#include "services/views/spinners/spinner_hold.h"

using Zevrin::Family::LoginException;

// The fixed texts of one way of signing in. HandleFailedLogin compares addresses to recognize
// browserFlow, so pass a pointer to the static object and not to a copy.
struct LoginService::Flow {
    const char* context;
    const char* action;
    const char* source;
    const char* withoutInternet;
};

const LoginService::Flow LoginService::stubUserFlow{"CreateStubUser", "Create Account",
                                                    "Create Stub User",
                                                    "Must have internet to Create Stub User."};
const LoginService::Flow LoginService::sharedLoginFlow{
    "LoginWithSharedLoginUser", "Log In", "Shared Log In",
    "Must have internet to Login With Shared Login User."};
const LoginService::Flow LoginService::browserFlow{
    "LoginWithBrowserToken", "Log In", "Browser",
    "Must have internet to Login With Browser Token."};

// The bypass lets a caller replace a stub user who is still signed in, as MissingDeviceSecretPatch
// does. A retry passes it on unchanged.
Task<> LoginService::CreateStubUser(CancellationToken cancellation, bool bypassLoginCheck) {
    Log::Info("LoginService.CreateStubUser");
    if (!bypassLoginCheck && manager_->LoginAccessController->LoggedIn()) {
        throw InvalidLoginOperationException(
            "Can't create stub user if already Logged In. Please Logout first.");
    }
    co_await SignIn(
        &stubUserFlow, [this] { return RequestStubUser(); }, cancellation,
        [=, this] { return CreateStubUser(cancellation, bypassLoginCheck); });
}

Task<> LoginService::LoginWithSharedLoginUser(SharedLoginUser user,
                                              CancellationToken cancellation) {
    Log::Info("LoginService.LoginWithSharedLoginUser");
    const auto access = manager_->LoginAccessController;
    // A stub user may move straight to a shared account, while any other user has to log out
    // first. A retry passes this check because HandleFailedLogin logs out before it asks.
    if (access->LoggedIn() && !access->CurrentUserIsStubUser()) {
        throw InvalidLoginOperationException(
            "Can't Log In with Shared Login User while already Logged In with Non Stub User. "
            "Please Logout first.");
    }
    const auto exchange = [this, oauth = user.oauth.value_or(SharedLoginOauthData())] {
        return manager_->Service->SharedLoginTokenExchange(oauth.id_token, oauth.device_secret,
                                                           manager_->Settings->oauthClientIdMobile);
    };
    co_await SignIn(&sharedLoginFlow, exchange, cancellation,
                    [=, this] { return LoginWithSharedLoginUser(user, cancellation); });
}

Task<> LoginService::LoginWithBrowserToken(Token token, CancellationToken cancellation) {
    Log::Info("LoginService.LoginWithBrowserToken");
    return SignIn(&browserFlow, [token] { return Task<Token>::Completed(token); }, cancellation,
                  {});
}

Task<> LoginService::RefreshLogin() {
    const auto access = manager_->LoginAccessController;
    if (!access->LoggedIn()) {
        throw InvalidLoginOperationException(
            "Can't refresh loggin if not logged in! Please Login First.");
    }
    // The session's token stands in when the controller has none. Once the browser flow has begun,
    // a failure signs the account out without an alert and this task still succeeds.
    co_await LoginWithBrowserToken(access->CurrentToken().value_or(manager_->Session->data.token));
}

Task<> LoginService::SignIn(const Flow* flow, std::function<Task<Token>()> getToken,
                            CancellationToken cancellation, Retry onRetry) {
    if (!manager_->IsInternetReachable())
        throw InvalidLoginOperationException(flow->withoutInternet);
    // Set only after the internet check, so a refused login leaves the earlier labels. The error
    // events of the later steps read them.
    authenticationAction_ = flow->action;
    authenticationSource_ = flow->source;
    const Quillnest::Views::Spinners::SpinnerHold spinner(manager_->Spinner, this);

    // C++ forbids co_await inside a catch block, so the exception is kept here and handled after
    // it.
    std::exception_ptr failure;
    try {
        co_await ContinueLogin(co_await getToken(), cancellation);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) co_await HandleFailedLogin(flow, failure, onRetry);
}

// Turns an HttpError into a LoginException that may be shown and retried; other exceptions pass
// through unchanged. If the body parses to error code 42, the text is the HTTP message followed by
// "[CreateStubUser] Error #42". If it does not parse, the HTTP message stands in both places.
Task<LoginService::Token> LoginService::RequestStubUser() {
    try {
        const Token token = co_await manager_->Service->CreateStubUser();
        Log::Info("New stub user created.");
        co_return token;
    } catch (const HttpError& error) {
        Log::Info(error.response().body);
        const auto refusal = ZevrinBackendException::Parse(error.response().body);
        throw LoginException(
            error.message() + "   [CreateStubUser] " +
                (refusal ? fmt::format("Error #{}", refusal->errorCode) : error.message()),
            /*exposeMessageToUser=*/true, /*retryable=*/true, std::current_exception());
    }
}

Task<> LoginService::ContinueLogin(Token token, CancellationToken cancellation) {
    Log::Info("ContinueLogin");
    const auto access = manager_->LoginAccessController;
    // Refreshing a token with a copy of itself changes nothing but a missing issue time, which
    // becomes now.
    token.Refresh(token);
    // The order matters from here: GetUserData asks the controller for the user id, and the
    // keystore entry below is built from the user data that GetUserData saves.
    access->SetTokenAndUser(token);
    co_await GetUserData();
    if (!access->CurrentUserIsStubUser()) co_await SynchronizeProfiles(cancellation);

    access->AddUserToSharedKeystore(
        GetSharedLoginUserFromCurrentSession(manager_->Session->data,
                                             EnumName(manager_->Settings->backendEnvironment())),
        /*skipValidation=*/false);
    // Only a change of account drops the old entry. Going from A to B removes A, while signing in
    // as A again, or having no previous id, removes nothing.
    const std::string previous = access->PreviousUserID();
    if (!previous.empty() && previous != access->LastLoggedInUserId())
        access->RemoveUserFromSharedKeystore(previous);
    manager_->Analytics->LogEvent("Authenticate", FlowProperties());
}

Task<> LoginService::GetUserData() {
    const auto access = manager_->LoginAccessController;
    try {
        const UserData data =
            co_await manager_->Service->GetUserData(access->LastLoggedInUserId()).Last();
        // Checked before the session is touched, so a reply without a user leaves the stored data
        // as it was.
        if (!data.user) throw FormatError("The user data names no user");
        access->SetPreviousUserWasStubUser(data.user->IsStub());
        manager_->Session->data.userData = data;
        manager_->Session->Save();
    } catch (...) {
        manager_->Analytics->LogEvent("Authenticate GetUserData Error",
                                      {{"authentication_action", authenticationAction_}});
        throw;
    }
}

Task<> LoginService::SynchronizeProfiles(CancellationToken cancellation) {
    Log::Info("SynchronizeProfiles start");
    try {
        co_await manager_->ProfileManager->Synchronize(cancellation);
    } catch (...) {
        manager_->Analytics->LogEvent("Authenticate SynchronizeProfiles Error",
                                      {{"authentication_action", authenticationAction_}});
        throw;
    }
    Log::Info("SynchronizeProfiles complete");
}

Task<> LoginService::HandleFailedLogin(const Flow* flow, std::exception_ptr failure,
                                       Retry onRetry) {
    Log::Exception(failure);
    Log::Error("LoginService.HandleFailedLogin : {}", flow->context);
    const auto access = manager_->LoginAccessController;
    // Covers a login that failed after its token was stored, and also an account signed in before
    // the flow, such as a guest trying a shared login. Local saves are kept.
    if (access->LoggedIn())
        co_await access->Logout({}, /*forceLogout=*/true, /*destroyLocalSavedata=*/false);
    if (const std::string last = access->LastLoggedInUserId(); !last.empty())
        access->RemoveUserFromSharedKeystore(last);
    // SignIn's spinner hold is still alive here, so the spinner is hidden by hand before the alert
    // opens.
    manager_->Spinner->SetVisible(false, this);

    const bool silent = flow == &browserFlow;
    // Only a LoginException can offer a retry or show its own text. For browserFlow this stays
    // null, so its empty retry function is never called.
    const auto* refusal = silent ? nullptr : Errors::As<LoginException>(failure);
    const bool retryable = refusal && refusal->retryable;
    const std::string message =
        refusal && refusal->exposeMessageToUser
            ? refusal->message()
            : fmt::format("{}   [{}] ", manager_->LocalizeText("generic_error_unexpected_message"),
                          flow->context);
    AnalyticsProperties properties = FlowProperties();
    properties.Set("errorMessage", message);
    properties.Set("innerException", Errors::Describe(failure));
    // Returning normally makes the task succeed, so a caller of the browser login has to ask the
    // controller whether anybody is signed in.
    if (silent) {
        manager_->Analytics->LogEvent("Authenticate Error", properties);
        Log::Error("<color=red><b>Context: {} Error. Hiding popup from user!</b></color>",
                   flow->context);
        co_return;
    }

    co_await RequestAlert(*manager_->UserDialogManager,
                          manager_->LocalizeText("generic_error_unexpected_title"), message,
                          manager_->LocalizeText(retryable ? "retry" : "ok"))
        .First();
    properties.Set("error_type", Errors::TypeName(failure));
    manager_->Analytics->LogEvent("Authenticate Error", properties);
    // The retry runs the whole public method again, checks included, and its outcome replaces this
    // failure. If the connection is gone by then, the caller gets that exception without a second
    // alert.
    if (retryable) co_return co_await onRetry();
    Log::Info("Login Failed");
    std::rethrow_exception(failure);
}

AnalyticsProperties LoginService::FlowProperties() const {
    return {{"authentication_action", authenticationAction_},
            {"authentication_source", authenticationSource_}};
}

// The id token and device secret come from the session's own fields, not from its token. Without a
// user the entry takes the fields of a default User.
SharedLoginUser GetSharedLoginUserFromCurrentSession(const SessionData& session,
                                                     std::string environment) {
    const User user = session.userData.user.value_or(User());
    return {.username = user.username,
            .uuid = user.uuid,
            .name = user.name,
            .avatar = user.avatar,
            .oauth = SharedLoginOauthData{session.token.ExpiresAt().ToUtc().ToUnixMilliseconds(),
                                          session.idToken, session.deviceSecret},
            .environment = std::move(environment)};
}

Task<> MissingDeviceSecretPatch::Patch(Ref<ZevrinFamilyManager> manager) {
    const auto access = manager->LoginAccessController;
    const BackendEnvironment environment = manager->Settings->backendEnvironment();
    SessionData& session = manager->Session->data;
    // The stub environment's sample user never had one.
    if (environment == BackendEnvironment::stub) co_return;
    if (!access->LoggedIn() || !session.deviceSecret.empty()) co_return;

    // The token may still carry the secret that the session lacks. The id token is copied along
    // because the shared login exchange sends both.
    if (!Strings::IsBlank(session.token.device_secret)) {
        session.deviceSecret = session.token.device_secret;
        session.idToken = session.token.id_token;
        manager->Session->Save();
        Log::Info("User has not yet lost their device secret. Saving it.");
        co_return;
    }
    Log::Error("User has lost their device secret!");
    if (!access->CurrentUserIsStubUser()) {
        Log::Info(
            "User is normal user. We do nothing as the user can still login into other apps "
            "manually.");
        co_return;
    }

    Log::Info("User is stub user.");
    const auto guests = access
                            ->GetUsersFromSharedKeystore(
                                /*clearCache=*/true, /*validUsersOnly=*/true, EnumName(environment))
                            .stubUsers;
    // The stub user is still signed in here. CreateStubUser would throw without the bypass,
    // whereas LoginWithSharedLoginUser accepts a signed-in stub user.
    if (guests.empty()) {
        co_await manager->LoginService->CreateStubUser({}, /*bypassLoginCheck=*/true);
    } else {
        co_await manager->LoginService->LoginWithSharedLoginUser(guests.front());
    }
}
