/*
 * Shows a signed-in parent the logout and delete buttons, and carries out what they ask.
 * Initialize decides whether they appear, and fetches the address that they show and that the
 * logout dialog needs. Logout leads through AfterLogout, which insists on a connection, to
 * ContinueAsGuest, which makes a stub user and opens the login menu. Deletion happens on a web
 * page, so OnBrowserClosed finds out afterwards whether the account still exists. The steps share
 * the family manager, reached through Family().
 */
#include "family/profiles/menu/account_management.h"

#include "family/accounts/backend/backend_settings.h"
#include "family/accounts/backend/family_service.h"
#include "family/accounts/login/login_service.h"
#include "family/accounts/login/logout_dialogs.h"
#include "family/accounts/session/session.h"
#include "family/shell/core/product_settings.h"
#include "family/shell/dialogs/user_choice_dialog.h"
#include "family/shell/dialogs/user_dialog_manager.h"
#include "family/shell/family_manager.h"
#include "family/shell/localization/localize_text.h"
#include "family/shell/navigation/family_scenes.h"
#include "family/shell/navigation/scene_transitioner.h"
#include "platform/async/task_combinators.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/runtime/application.h"
#include "platform/ui/controls/button.h"
#include "services/views/spinners/spinner_view.h"
#include "services/web/web_request_error_exception.h"

namespace ZevrinFamily::Profiles::inline Menu {
namespace {

using namespace Runtime::Login::Utilities;

constexpr int allowedLogoutRetries = 1;

// Needs Instance to be set. Initialize tests it first, and shows no button without it.
ZevrinFamilyManager& Family() {
    return *ZevrinFamilyManager::Instance;
}

void Offer(const Ref<Button>& button, const std::string& email, bool enabled) {
    button->Get<LocalizeText>()->UpdateArgument(email);
    button->sceneObject()->SetActive(enabled);
}

void StartOver() {
    SceneTransitioner::Start(FamilyScenes::intro).Forget();
}

}  // namespace

void ZevrinAccountManagementView::InitializeButtons(const std::string& email, bool logoutEnabled,
                                                    bool deleteAccountEnabled) {
    Offer(logoutButton, email, logoutEnabled);
    Offer(deleteAccountButton, email, deleteAccountEnabled);
}

void ZevrinAccountManagementViewController::OnCreate() {
    view->logoutButton->onClick.Subscribe(this, [this] { Logout().Forget(); });
    view->deleteAccountButton->onClick.Subscribe(
        this, &ZevrinAccountManagementViewController::DeleteAccount);
}

// Both buttons start hidden and stay so in the quick menu, for a stub user, with no children, or
// when the settings allow neither. Otherwise they appear only once the address has arrived, so
// Logout has it in email_ by the time it can be tapped.
void ZevrinAccountManagementViewController::Initialize(int numberOfRegisteredProfiles) {
    view->InitializeButtons("", false, false);
    if (!ZevrinFamilyManager::Instance || isQuickProfileSelectMenu) return;
    if (Family().Session->data.IsStubUser() || numberOfRegisteredProfiles == 0) return;
    const bool logoutEnabled = Family().Settings->logoutEnabled;
    const bool deleteAccountEnabled = Family().Settings->deleteAccountEnabled;
    if (!logoutEnabled && !deleteAccountEnabled) return;

    // The two flags are captured by value, because the answer may come after this method has
    // returned.
    Family().Service->GetEmail().Subscribe(this, [=, this](const std::string& email) {
        email_ = email;
        view->InitializeButtons(email, logoutEnabled, deleteAccountEnabled);
    });
}

Task<> ZevrinAccountManagementViewController::Logout() {
    const auto logout = co_await Settled(
        LogoutWithUserDialog(Family().LoginAccessController, Family().UserDialogManager, email_,
                             allowedLogoutRetries, true, destroyToken()));
    // A logout that was called off is no error: it is logged, and AfterLogout is not reached.
    if (logout.isCancelled()) co_return Log::Info(Errors::Message(logout.error()));
    // Called only to throw the failure, if there was one, so that no guest is made after a failed
    // logout.
    logout.Result();
    co_await AfterLogout();
}

// By now the parent is logged out, so every way on leads to a guest, back to the intro, or out of
// the app.
Task<> ZevrinAccountManagementViewController::AfterLogout() {
    Log::Info("AfterLogout");
    // Checked again after each retry, so choosing retry while still offline brings the dialog
    // back.
    while (!Family().IsInternetReachable()) {
        Log::Error("Unable to continue with stub user creation without internet.");
        const auto retry = co_await Settled(
            Zevrin::Family::UserDialogSystem::RequestChoice(
                *Family().UserDialogManager, FamilyText("not_connected_to_internet").text(),
                FamilyText("verify_internet_connection").text(), FamilyText("retry").text(),
                FamilyText("quit_app").text())
                .First(destroyToken()));
        // A dialog that fails or is cancelled counts as choosing to quit.
        if (!retry.succeeded() || !retry.Result()) co_return Application::Quit();
    }

    const auto outcome = co_await Settled(ContinueAsGuest());
    if (!outcome.failed()) co_return;
    Log::Error(Errors::Describe(outcome.error()));
    StartOver();
}

Task<> ZevrinAccountManagementViewController::ContinueAsGuest() {
    const auto spinner = Family().Spinner;
    spinner->SetVisible(true, this);
    const auto guest =
        co_await Settled(Family().LoginService->CreateStubUser(destroyToken(), false));
    // Hidden before the result is looked at, or a failure would leave the spinner turning. The
    // spinner is tested again because it may have gone during the wait.
    if (spinner) spinner->SetVisible(false, this);
    guest.Result();

    // Neither callback captures the controller, so both still work if it is gone by the time the
    // login menu ends.
    co_await Family().GoToZevrinFamilyLoginMenu(
        LoginScreenLaunchData::Actions::ChooseSignupLoginOrSkip, false, false,
        [] { Family().GoToGame().Forget(); },
        [] {
            Log::Error("Login cancelled or failed");
            StartOver();
        });
}

void ZevrinAccountManagementViewController::DeleteAccount() {
    Device::OpenUrl(Family().BackendSettings->deleteAccountEndpoint);
    Application::Quit();
}

// Asks for the address only to see how the service answers. Success does nothing. A 401 means that
// the account is gone and forces the logout, while a timeout, which carries no status, or a 500 is
// only logged.
void ZevrinAccountManagementViewController::OnBrowserClosed() {
    Family().Service->GetEmail().Subscribe(this, {}, [this](std::exception_ptr error) {
        const auto* refusal = Errors::Find<WebRequestErrorException>(error);
        if (!refusal || refusal->statusCode != ORVO::Net::HttpStatusCode::Unauthorized) {
            // A forced logout deletes the saves, which a bad connection is no reason for.
            return Log::Info("ZevrinAccountManagementViewController unexpected error");
        }
        Log::Info("ZevrinAccountManagementViewController account was deleted");
        LogoutWithSpinner(Family().LoginAccessController, Family().Spinner, destroyToken(), true)
            .Forget();
    });
}

}  // namespace ZevrinFamily::Profiles::inline Menu
