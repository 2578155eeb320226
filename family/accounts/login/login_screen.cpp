/*
 * Takes a parent through signing in or up in the browser. A launch leads through
 * ShowOptionsOrForceLogin, which may ask what to do, to Attempt and LaunchBrowser; the outcome
 * then arrives as an event of the login access controller. A token is exchanged through the login
 * service and completes the screen, while an error closes the browser and offers a retry that
 * starts again from the options. The flag browserIsVisible_ marks an attempt in progress, and the
 * handlers ignore events that arrive while it is false.
 */
#include "family/accounts/login/login_screen.h"

#include "family/accounts/access/login_access.h"
#include "family/accounts/backend/backend_settings.h"
#include "family/accounts/browser/browser.h"
#include "family/accounts/login/authentication_dialogs.h"
#include "family/accounts/login/login_service.h"
#include "family/accounts/session/session.h"
#include "family/shell/core/product_settings.h"
#include "family/shell/dialogs/dialog_frame.h"
#include "family/shell/dialogs/user_dialog_manager.h"
#include "family/shell/family_manager.h"
#include "family/shell/layout/family_page.h"
#include "family/shell/localization/localize_text.h"
#include "family/shell/navigation/internet_gate.h"
#include "platform/async/task_combinators.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/runtime/application.h"
#include "platform/text/strings.h"
#include "platform/text/url.h"
#include "services/analytics/analytics.h"
#include "services/views/spinners/spinner_templates.h"
#include "services/views/spinners/spinner_view.h"

using namespace Zevrin::Family::UserDialogSystem;

namespace {

/// Lets the dialog go before the browser covers it.
constexpr float browserDelay = 0.7f;
constexpr float cancelDelay = 4;
constexpr Vec2 emblemSize{192, 120};
constexpr float spinnerSize = 72;
constexpr float detailHeight = 150;

}  // namespace

void LoginScreenView::ShowAttempt() {
    Clear();
    panel->SetActive(true);
    spinner->SetActive(true);
    message->SetText(FamilyText("login_waiting").text());
    // The button appears only if the attempt still lasts when cancelDelay is over, since Clear
    // cancels this call.
    offerCancel_ =
        CallAfter(this, cancelDelay, [this] { cancelButton->sceneObject()->SetActive(true); });
}

void LoginScreenView::ShowError(const std::string& error) {
    Clear();
    panel->SetActive(true);
    message->SetText(FamilyText("generic_error_unexpected_title").text());
    detail->SetText(error);
    detail->sceneObject()->SetActive(true);
    retryButton->sceneObject()->SetActive(true);
}

// Both Show methods begin here, so nothing of the former state stays on the panel. Without
// cancelling the delayed call, a cancel button could turn up later beside an error or on a hidden
// panel.
void LoginScreenView::Clear() {
    offerCancel_.Cancel();
    panel->SetActive(false);
    spinner->SetActive(false);
    detail->sceneObject()->SetActive(false);
    retryButton->sceneObject()->SetActive(false);
    cancelButton->sceneObject()->SetActive(false);
}

Ref<LoginScreenViewController> LoginScreenViewController::Build(const UiParent& page) {
    using Self = LoginScreenViewController;
    using namespace Quillnest::Views::Spinners;
    const auto view = AddRect(page, "Login")->sceneObject()->Add<LoginScreenView>();
    view->invisibleOnStart = true;
    const auto panel = AddColumnPanel(view, "Panel", Place::Center({DialogFrame::width, 0}));
    view->panel = panel->sceneObject();
    AddFamilyEmblem(panel, Place::Sized(emblemSize.x, emblemSize.y));
    view->message = AddLabel(panel, "LoginMessage", Place::Wide(), {.bold = true});
    view->detail = AddLabel(panel, "Detail", Place::Wide(detailHeight),
                            {.size = Theme::smallTextSize, .color = Theme::softInk});
    view->spinner = AddRect(panel, "Busy", Place::Sized(spinnerSize, spinnerSize))->sceneObject();
    const auto dots = view->spinner->AddChild("Spinner");
    BuildSmallSpinner(dots);
    dots->Get<SpinnerView>()->invisibleOnStart = false;
    view->retryButton = Localized(AddTextButton(panel, "RetryLogin", {}), "retry");
    view->cancelButton =
        Localized(AddTextButton(panel, "CancelLogin", {}, {.color = Theme::sand}), "cancel");
    // Hides the panel and its changing parts until an attempt or an error needs them.
    view->Clear();

    const auto controller = page.object->Add<Self>();
    controller->screen = view;
    view->retryButton->onClick.Subscribe(controller, &Self::OnRetryLoginClick);
    view->cancelButton->onClick.Subscribe(controller, &Self::OnCancelLoginClick);
    return controller;
}

void LoginScreenViewController::OnLaunch(const LaunchData& data) {
    using Self = LoginScreenViewController;
    ILoginAccessController& access = *manager()->LoginAccessController;
    // The controller may be launched again. Dropping the old subscriptions first keeps one event
    // from being handled twice.
    access.onSuccessfulAuthentication().Unsubscribe(this);
    access.onFailedAuthentication().Unsubscribe(this);
    access.onSuccessfulAuthentication().Subscribe(this, &Self::OnSuccessfulBrowserAuthentication);
    access.onFailedAuthentication().Subscribe(this, &Self::OnAuthenticationError);

    const auto& launch = As<LoginScreenLaunchData>(data);
    action_ = launch.action;
    ignoreBrowserLoginCookie_ = launch.ignoreBrowserLoginCookie;
    Log::Info("LoginScreenViewController SetupLogin,   loginScreenLaunchData.Action:{}",
              EnumName(action_));
    // Past this point every action but Login is treated as a sign-up, so this one has to be
    // stopped here.
    if (action_ == Actions::SharedLoginOnly)
        throw InvalidOperationError("You are not suppose to reach this view when SharedLoginOnly!");
    ShowOptionsOrForceLogin().Forget();
}

void LoginScreenViewController::OnUpdate() {
    // Escape counts as a cancel only during an attempt; at other times it is left alone.
    if (!browserIsVisible_ || !Input::WasPressed(KeyCode::Escape)) return;
    Log::Info("Escape Key was pressed with full screen browser visible");
    OnCancelLoginClick();
}

void LoginScreenViewController::OnDestroy() {
    // An attempt must not outlive the controller that handles its outcome. When the whole app is
    // quitting, nothing is cancelled or dismissed.
    if (browserIsVisible_ && !Application::isQuitting()) EndAttempt();
}

Task<> LoginScreenViewController::ShowOptionsOrForceLogin() {
    const bool asks = action_ == Actions::ChooseSignupLoginOrSkip;
    // The dialogs may be shown in any orientation, while a launch that goes straight to the
    // browser is held to portrait.
    co_await WithCancellation(
        asks ? ScreenOrientationUtility::AllowAny() : ScreenOrientationUtility::ForcePortrait(),
        destroyToken());
    std::optional<Actions> action = action_;
    if (asks) action = co_await AskForAction();
    // An empty action means that the parent skipped both dialogs, so the screen completes without
    // opening a browser. For Login or Signup as the launch action nothing is asked, and the
    // attempt follows directly.
    action ? Attempt(*action) : Complete();
}

Task<std::optional<LoginScreenLaunchData::Actions>> LoginScreenViewController::AskForAction() {
    using Choice = AuthenticationChoicesDialogResult;
    using Second = AuthenticationBenefitsDialogResult;
    const auto dialogs = manager()->UserDialogManager;
    // The type of the answer is what tells the two requests apart. Waiting with the destroy token
    // ends the wait if the controller goes away while a dialog is open.
    const Choice choice = co_await dialogs->Request<Choice>().First(destroyToken());
    analytics().LogEvent("Authentication Popup Choice", {{"choice:", EnumName(choice)}});
    if (choice == Choice::Login) co_return Actions::Login;
    if (choice == Choice::Signup) co_return Actions::Signup;

    // Reached only by Skip in the first dialog. A second Skip falls through to the empty result.
    const Second second = co_await dialogs->Request<Second>().First(destroyToken());
    analytics().LogEvent("Authentication Benefits Popup Choice", {{"choice:", EnumName(second)}});
    if (second == Second::Login) co_return Actions::Login;
    if (second == Second::SignUp) co_return Actions::Signup;
    co_return std::nullopt;
}

void LoginScreenViewController::Attempt(Actions action) {
    // Kept in a member because OnAuthenticationError reports it again if this attempt fails.
    authenticationAction_ = action == Actions::Login ? "Log In" : "Create Account";
    analytics().LogEvent("Authenticate Popup Choice",
                         {{"authentication_action", authenticationAction_}});
    const auto launch = [this, action] { LaunchBrowser(action); };
    // Both ways end in the same launch: after a short delay when there is a connection, or through
    // the popup, which can't be cancelled, when there is none.
    if (manager()->IsInternetReachable()) {
        CallAfter(this, browserDelay, launch);
    } else {
        analytics().LogEvent("Authenticate No Connection Error");
        manager()->InternetGate->ShowNoConnectionPopup(launch, /*cancelable=*/false).EndWith(this);
    }
}

void LoginScreenViewController::LaunchBrowser(Actions action) {
    // Has to be set before the attempt starts. OnAuthenticationError returns early while it is
    // false, so an error thrown below would be logged but never shown.
    browserIsVisible_ = true;
    view()->ShowAttempt();
    // The access controller gets no address as an argument, so the page for this attempt is put
    // into the shared settings just before it starts.
    manager()->BackendSettings->oauthSettings.authorizationEndpoint = PageUrl(action);
    try {
        manager()->LoginAccessController->AttemptAuthenticate();
    } catch (const std::exception& error) {
        // An exception takes the same path as a reported failure, which ends the attempt and shows
        // the message.
        OnAuthenticationError(error.what());
    }
}

std::string LoginScreenViewController::PageUrl(Actions action) const {
    const BackendSettings& backend = *manager()->BackendSettings;
    std::string url = action == Actions::Login ? backend.loginEndPoint : backend.signupEndPoint;
    // Each parameter is joined with '&', so the end point has to hold a query already. The value
    // is escaped, so that a name such as "A&B" becomes "A%26B" and doesn't split into two
    // parameters.
    const auto add = [&](std::string_view key, const std::string& value) {
        url += fmt::format("&{}={}", key, Url::EscapeData(value));
    };
    add("appName", manager()->Settings->zevrinAppName);
    add("appVersion", Device::app().version);
    // English is the case without a parameter: "de" adds "&lang=de", and "en" adds nothing.
    if (const auto code = LocalizationUtility::GetApplicationLanguageCode(); code != "en")
        add("lang", code);
    // Asks for a fresh login even if the browser remembers an earlier one. The search keeps the
    // parameter from being added twice when the end point already has it.
    if (action == Actions::Login && ignoreBrowserLoginCookie_ &&
        !Strings::Contains(url, "&prompt=login"))
        add("prompt", "login");
    // With these the back end moves the guest's progress to the account.
    if (session().IsStubUser()) {
        add("stubUser", "true");
        add("stubUserId", session().userId());
        add("stubUserToken", session().token.access_token);
    }
    return url;
}

void LoginScreenViewController::EndAttempt() {
    // Cleared first, so that any event raised by cancelling or dismissing finds no attempt in
    // progress and is ignored.
    browserIsVisible_ = false;
    manager()->LoginAccessController->CancelAttempt();
    Zevrin::Browser::BrowserUtils::PlatformBrowser()->Dismiss();
}

void LoginScreenViewController::OnSuccessfulBrowserAuthentication(const Token& newToken) {
    // A refresh of the guest's token is told the same way.
    if (browserIsVisible_) LoginWithBrowserToken(newToken).Forget();
}

// The token is taken by value because the caller holds only a reference, which may be gone once
// this coroutine has been suspended.
Task<> LoginScreenViewController::LoginWithBrowserToken(Token newToken) {
    Log::Info("LoginScreenViewController LoginWithBrowserToken");
    // Cleared before the wait, so that another token arriving meanwhile doesn't start a second
    // login.
    browserIsVisible_ = false;
    view()->Clear();
    const auto login = co_await Settled(manager()->LoginService->LoginWithBrowserToken(newToken));
    if (login.failed()) Log::Exception(login.error());
    // The controller may have been destroyed during the wait, and nothing below may touch it then.
    if (!isAlive()) co_return;
    // A login that fails shows no error panel: the parent is asked again, or for a fixed action
    // the browser opens once more.
    login.succeeded() ? Complete() : ShowOptionsOrForceLogin().Forget();
}

void LoginScreenViewController::OnAuthenticationError(const std::string& message) {
    Log::Error("OnAuthenticationError:{}", message);
    // A failure outside an attempt is only logged, which leaves the screen as it is.
    if (!browserIsVisible_) return;
    EndAttempt();
    analytics().LogEvent("Authenticate Error", {{"authentication_action", authenticationAction_}});
    view()->ShowError(message);
}

void LoginScreenViewController::OnCancelLoginClick() {
    // The attempt is ended first, so that its late events can't interfere with the one that
    // follows. From there a cancel goes on just like a retry.
    EndAttempt();
    OnRetryLoginClick();
}

void LoginScreenViewController::OnRetryLoginClick() {
    view()->Clear();
    // Starts over from the launch action, not from the last choice: a parent who was asked before
    // is asked again.
    ShowOptionsOrForceLogin().Forget();
}
