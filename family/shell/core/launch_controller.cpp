/*
 * Brings the app from the start scene to the game or the apps hub, with an account signed in and
 * its session checked. The controller shows the spinner and starts a state machine, whose states
 * are awaited one after another. Apart from the first-run flag they share only the manager,
 * through which they reach the keystore, the session and the login menu. A step that cannot go on
 * shows an alert and asks the app to quit, which Launch checks for before it enters the next
 * state.
 */
#include "family/shell/core/launch_controller.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "family/accounts/access/login_access.h"
#include "family/accounts/login/login_service.h"
#include "family/accounts/session/session.h"
#include "family/shell/core/deep_link_manager.h"
#include "family/shell/core/product_settings.h"
#include "family/shell/dialogs/user_dialog_manager.h"
#include "family/shell/family_manager.h"
#include "family/shell/navigation/internet_gate.h"
#include "platform/async/task_combinators.h"
#include "platform/async/wait.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/runtime/application.h"
#include "services/buildenv/app_info_utility.h"
#include "services/views/spinners/spinner_view.h"

using Actions = LoginScreenLaunchData::Actions;

namespace {

// The first launch takes this, so a start scene that opens again does not patch a second time.
Static<bool> firstRun{[] { return true; }};

}  // namespace

Task<> LaunchStateMachine::Launch() {
    // The states run in the order of the enum, so a new one must be declared at the place where it
    // should run.
    for (const State state : EnumValues<State>()) {
        if (Application::isQuitting()) co_return;
        Log::Info("RunState -> {}", EnumName(state));
        co_await RunState(state);
    }
}

Task<> LaunchStateMachine::RunState(State state) {
    switch (state) {
        case State::Initialize:
            co_return co_await Until([this] { return manager_->Initialized(); });
        case State::ApplyPatchesAndFixes: co_return co_await ApplyPatchesAndFixes();
        case State::VerifyLogin: co_return co_await VerifyLogin();
        case State::VerifySession: co_return co_await VerifySession();
        case State::ReadyToLaunchApp: co_return LaunchApp();
    }
}

Task<> LaunchStateMachine::ApplyPatchesAndFixes() {
    // The flag is cleared before the patch is awaited, so a patch that fails is not tried again by
    // a later launch of the same run.
    if (!std::exchange(*firstRun, false)) co_return;
    const auto patch = co_await Settled(MissingDeviceSecretPatch::Patch(manager_));
    if (!patch.failed()) co_return;
    Log::Exception(patch.error());
    co_await AlertAndQuit("Migration", "Error: " + Errors::Message(patch.error()), "OK");
}

Task<> LaunchStateMachine::VerifyLogin() {
    using Zevrin::Family::DeepLink::DeepLinkParameters::DeleteSharedLoginData;
    const auto access = manager_->LoginAccessController;
    // Both must hold: test links are honoured and the launch parameter is present. The state ends
    // in this branch, so no account is read or created here after the clearing.
    if (manager_->Settings->HonoursTestLinks() &&
        AppInfoUtility::IsLaunchParameterPresent(DeleteSharedLoginData)) {
        access->ClearSharedKeystore();
        co_return co_await AlertAndQuit(
            std::nullopt, "Shared Login Data has been cleared. App restart required.", "ok");
    }

    const std::vector<SharedLoginUser> parents = ReadKeystore().users;
    // With parents in the keystore there are three cases. Nobody logged in leads to the shared
    // login. A guest whose uuid is among the parents is logged in again as that parent. Any other
    // guest leads to the shared login as well. A parent who is logged in already is left alone.
    if (!parents.empty() && !access->LoggedIn()) {
        Log::Info("Not logged in, but non stub user(s) was found in storage, redirecting to login");
        Log::Info("users found: {}", parents.front().ToString());
        // The answer is not needed: if the menu signs nobody in, the last check of this method
        // supplies a guest.
        co_await GoToLogin(Actions::SharedLoginOnly);
    } else if (!parents.empty() && manager_->Session->data.IsStubUser()) {
        // Our guest may have become a parent's account in another app.
        const auto same =
            std::ranges::find(parents, access->CurrentUserID(), &SharedLoginUser::uuid);
        if (same != parents.end()) co_return co_await LoginWithStubUserFromSharedLogin(*same);
        Log::Info("GoToSharedLoginWithoutWebLogin");
        co_await GoToLogin(Actions::SharedLoginOnly);
    }
    if (!access->LoggedIn()) co_await LoadOrCreateStubUser();
}

Task<> LaunchStateMachine::VerifySession() {
    const auto access = manager_->LoginAccessController;
    // Another round comes only when the refresh threw, the menu answered false and somebody is
    // still logged in.
    while (access->SessionExpired()) {
        const TaskSource<> online;
        // The refresh waits for the gate to report a connection, so that being offline is not
        // taken for a session that cannot be renewed.
        manager_->InternetGate->EnsureInternetReachable([online] { online.Complete(); }, false);
        co_await online.task();
        try {
            co_await access->RefreshSession(manager_->destroyToken());
            co_return;
        } catch (const OperationCancelled&) {
            // Cancelling, for instance through the manager's destroy token, has to end the launch
            // instead of opening the login menu.
            throw;
        } catch (...) {
            Log::Exception();
        }
        // The menu opens after the handlers because C++ forbids co_await inside a catch block. A
        // guest is sent to sign up, a parent to log in.
        if (co_await GoToLogin(access->CurrentUserIsStubUser() ? Actions::Signup : Actions::Login))
            co_return;
        // A sign-in that fails signs out, and leaves nothing to refresh.
        if (!access->LoggedIn()) co_return co_await LoadOrCreateStubUser();
    }
}

void LaunchStateMachine::LaunchApp() {
    // The count comes from the disk, which may hold any number.
    int& sessions = manager_->Session->data.sessionCount;
    // At the largest int the count stays where it is, since adding one would overflow, which is
    // undefined for signed numbers.
    if (sessions < std::numeric_limits<int>::max()) ++sessions;
    manager_->Session->Save();
    manager_->GoToGameOrAppsHub();
}

SharedLoginUsersList LaunchStateMachine::ReadKeystore() const {
    return manager_->LoginAccessController->GetUsersFromSharedKeystore(
        /*clearCache=*/true, /*validUsersOnly=*/true,
        EnumName(manager_->Settings->backendEnvironment()));
}

Task<> LaunchStateMachine::LoadOrCreateStubUser() {
    Log::Info("LoadOrCreateStubUser");
    if (const auto guests = ReadKeystore().stubUsers; !guests.empty()) {
        Log::Info("Stub user found in shared login. Try login with the shared stub user.");
        // The list ends with this block while the returned task may still be running, so the user
        // is handed over by value.
        return LoginWithStubUserFromSharedLogin(guests.front());
    }
    Log::Info("No stub users found in shared login. We create a new one instead.");
    return QuitIfFailed("LoadOrCreateStubUser", manager_->LoginService->CreateStubUser());
}

Task<> LaunchStateMachine::LoginWithStubUserFromSharedLogin(SharedLoginUser user) {
    Log::Info("LoginWithStubUserFromSharedLogin");
    return QuitIfFailed("LoginWithStubUserFromSharedLogin",
                        manager_->LoginService->LoginWithSharedLoginUser(std::move(user)));
}

// Turns the menu's two callbacks into one answer that can be awaited. The destination also decides
// what is skipped: SharedLoginOnly leaves out the web login, and every other destination leaves
// out the shared login.
Task<bool> LaunchStateMachine::GoToLogin(Actions destination) {
    const bool sharedOnly = destination == Actions::SharedLoginOnly;
    const TaskSource<bool> outcome;
    co_await manager_->GoToZevrinFamilyLoginMenu(
        destination, /*skipSharedLogin=*/!sharedOnly, /*skipWebLogin=*/sharedOnly,
        [outcome] { outcome.Complete(true); }, [outcome] { outcome.Complete(false); });
    co_return co_await outcome.task();
}

// Waits for the login to end and then looks at its result, so a failure leads to the alert and not
// to an exception that passes through Launch. Both parameters are values because the callers
// return before this coroutine is done.
Task<> LaunchStateMachine::QuitIfFailed(std::string step, Task<> login) {
    co_await EndOf(login);
    if (login.succeeded()) co_return;
    Log::Error("{}: {}", step, Errors::Describe(login.error()));
    co_await AlertAndQuit(manager_->LocalizeText("generic_error_unexpected_title"),
                          "If the problem persists, please contact support\n" +
                              manager_->Settings->supportSite + "\nThe app will close now.",
                          manager_->LocalizeText("ok"));
}

Task<> LaunchStateMachine::AlertAndQuit(std::optional<std::string> title, std::string message,
                                        std::string ok) {
    co_await manager_->UserDialogManager
        ->Request<bool>({.title = title, .message = message, .ok = ok})
        .First();
    Application::Quit();
}

void ZevrinFamilyLaunchController::OnStart() {
    ZevrinFamilyManager::Instance->Spinner->SetVisible(true, this);
    std::make_shared<LaunchStateMachine>(ZevrinFamilyManager::Instance)->Launch().Forget();
}

void ZevrinFamilyLaunchController::OnDestroy() {
    const auto& manager = ZevrinFamilyManager::Instance;
    // The spinner is released with the same `this` that claimed it in OnStart. While the app
    // quits, or once the manager is gone, there is nothing to release.
    if (manager && !Application::isQuitting()) manager->Spinner->SetVisible(false, this);
}
