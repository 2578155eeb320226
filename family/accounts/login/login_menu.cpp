/*
 * Builds the login scene and runs its steps in order: the shared login, the parental gate, then
 * the web login. Each step is a task that gives a bool, and GoToLogin chains them, stopping at the
 * first that signs a parent in. Whether that has happened is read from the access controller and
 * the session, not taken from the screens alone. The waits on screens and on the gate are bound to
 * this object's destroy token.
 */
#include "family/accounts/login/login_menu.h"

#include "family/accounts/access/login_access.h"
#include "family/accounts/login/authentication_dialogs.h"
#include "family/accounts/login/login_screen.h"
#include "family/accounts/login/shared_login_screen.h"
#include "family/accounts/session/session.h"
#include "family/shell/family_manager.h"
#include "family/shell/layout/family_page.h"
#include "family/shell/navigation/screen_orientation_utility.h"
#include "platform/async/task_combinators.h"
#include "platform/core/log.h"
#include "services/analytics/analytics.h"
#include "services/views/spinners/spinner_templates.h"
#include "services/views/spinners/spinner_view.h"

namespace {

/// A spinner behind the other screens, from the scene's start until it is completed.
class LoadingScreenViewController final : public ScreenController {
public:
    static Ref<ScreenController> Build(const UiParent& page) {
        using namespace Quillnest::Views::Spinners;
        const auto dots = AddRect(page, "Loading")->sceneObject()->AddChild("Spinner");
        BuildSmallSpinner(dots);
        // The spinner has to show by itself, because this controller is completed but never
        // launched.
        dots->Get<SpinnerView>()->invisibleOnStart = false;
        const auto controller = page.object->Add<LoadingScreenViewController>();
        controller->screen = dots->Get<SpinnerView>();
        return controller;
    }

private:
    void OnLaunch(const LaunchData&) override {}
};

/// A step that fails is logged, and counts as one that signed nobody in.
Task<bool> FalseOnFailure(Task<bool> step) {
    // EndOf waits without throwing, so a failure can be examined here and the login goes on to its
    // next step.
    co_await EndOf(step);
    if (!step.failed()) co_return step.Result();
    Log::Exception(step.error());
    co_return false;
}

}  // namespace

void ZevrinFamilyLoginMenuController::BuildScene() {
    using namespace Zevrin::Family::UserDialogSystem;
    const auto page = CreateFamilyPage("LoginMenu")->sceneObject();
    const auto menu = page->Add<ZevrinFamilyLoginMenuController>();
    menu->loadingScreen_ = LoadingScreenViewController::Build(page);
    menu->sharedLoginScreen_ = SharedLoginScreenViewController::Build(page);
    menu->loginScreen_ = LoginScreenViewController::Build(page);

    const auto dialogs = AddRect(page, "LoginDialogs")->sceneObject();
    // Both providers put their dialogs into this one container, which is added after the screens.
    dialogs->Add<AuthenticationChoicesDialogProvider>()->userDialogContainer = dialogs;
    dialogs->Add<AuthenticationBenefitsDialogProvider>()->userDialogContainer = dialogs;
}

void ZevrinFamilyLoginMenuController::Initialize() {
    Log::Info("ZevrinFamilyLoginMenuController loaded");
    manager_ = ZevrinFamilyManager::Instance;
    // Has to come before the check below: if a caller set both flags, this destination still runs
    // the shared login and nothing is thrown.
    if (Destination == LoginScreenLaunchData::Actions::SharedLoginOnly) {
        SkipSharedLogin = false;
        SkipWebLogin = true;
    }
    if (SkipSharedLogin && SkipWebLogin)
        throw ArgumentError("Cannot skip shared login and web login!");
    // The steps start at once, so the destination, flags and callbacks must be set before
    // Initialize is called.
    GoToLogin().Forget();
}

Task<> ZevrinFamilyLoginMenuController::GoToLogin() {
    Log::Info("ZevrinFamilyLoginMenuController.GoToLogin");
    bool success = false;
    if (!SkipSharedLogin) success = co_await FalseOnFailure(LaunchSharedLoginScreen());
    // With SkipWebLogin set, a shared login without success ends here as a failure. Otherwise the
    // gate comes next, and a gate that isn't passed leaves success false without opening the web
    // page.
    if (!success && SkipWebLogin) {
        Log::Info("Login skipped.");
    } else if (!success && co_await GoToWebLoginParentGate()) {
        success = co_await FalseOnFailure(LaunchWebLoginScreen());
    }

    Log::Info("ZevrinFamilyLoginMenuController.{}", success ? "OnLoginSuccess" : "OnLoginFailed");
    loadingScreen_->Complete();
    if (const auto& callback = success ? OnLoginSuccessCallback : OnLoginFailedCallback) callback();
}

Task<bool> ZevrinFamilyLoginMenuController::LaunchSharedLoginScreen() {
    co_await ScreenOrientationUtility::AllowAny();
    manager_->Analytics->LogEvent("Reach SharedLogin Screen");
    const auto answer =
        co_await sharedLoginScreen_
            ->Launch(manager_, std::make_shared<SharedLoginScreenLaunchData>(/*clearCache=*/false))
            .First(destroyToken());
    const bool selected =
        ScreenController::As<SharedLoginScreenCompletion>(answer).completedBySelectingUser;
    Log::Info(
        "Shared Login complete CompletedBySelectingUser: {} LoggedIn: {} IsStubUser: {} "
        "SkipWebLogin: {}",
        selected, manager_->LoginAccessController->LoggedIn(), manager_->Session->data.IsStubUser(),
        SkipWebLogin);
    // Both are needed. If the parent leaves the screen without selecting a user, the result is
    // false even when an account is already signed in, and the web login follows unless it is
    // skipped.
    co_return (selected && HasParentAccount());
}

Task<bool> ZevrinFamilyLoginMenuController::GoToWebLoginParentGate() {
    loadingScreen_->Complete();
    // The callbacks hold copies that complete the same task, so they still work after this
    // function has returned and its local is gone.
    const TaskSource<bool> passed;
    manager_->GoTroughParentGate([passed] { passed.Complete(true); },
                                 [passed] { passed.Complete(false); });
    // Ends the wait if the menu is destroyed while the gate is open.
    return WithCancellation(passed.task(), destroyToken());
}

Task<bool> ZevrinFamilyLoginMenuController::LaunchWebLoginScreen() {
    manager_->Analytics->LogEvent("Reach Login Screen");
    const auto data =
        std::make_shared<LoginScreenLaunchData>(Destination, /*ignoreBrowserLoginCookie=*/true);
    co_await loginScreen_->Launch(manager_, data).First(destroyToken());
    // The screen completes after a skip as well as after a sign-in, so its completion proves
    // nothing and the session is asked.
    co_return HasParentAccount();
}

bool ZevrinFamilyLoginMenuController::HasParentAccount() const {
    // A guest may be logged in too, but as a stub user, so LoggedIn alone doesn't show that there
    // is a parent's account.
    return manager_->LoginAccessController->LoggedIn() && !manager_->Session->data.IsStubUser();
}
