/*
 * Talks a parent through signing out. LogoutWithUserDialog asks for consent, tries a normal
 * logout, offers retries and may force it in the end. The questions that can be declined pass
 * through Confirm, which throws LogoutDeclined on a no, so the code after it runs only on a yes.
 * TryLogout turns a failure into a value for the retry loop but lets a cancellation out as an
 * exception.
 */
#include "family/accounts/login/logout_dialogs.h"

#include "family/accounts/access/login_access.h"
#include "family/shell/dialogs/user_choice_dialog.h"
#include "family/shell/family_manager.h"
#include "family/shell/localization/localize_text.h"
#include "platform/async/task_combinators.h"
#include "platform/async/wait.h"
#include "platform/core/log.h"
#include "platform/net/http_response.h"
#include "services/cloudstorage/exceptions.h"
#include "services/views/spinners/spinner_hold.h"

using namespace Quillnest::Views::Spinners;
using namespace Zevrin::Family::UserDialogSystem;

bool Zevrin::Family::Login::LoggedInAndSessionNotExpired(
    const std::shared_ptr<ILoginAccessController>& controller) {
    // A null controller is logged and counts as not signed in.
    if (!controller) Log::Error("LoggedInAndSessionValid null controller");
    return controller && controller->LoggedIn() && !controller->SessionExpired();
}

namespace ZevrinFamily::Runtime::Login::Utilities {

namespace {

constexpr float forceQuestionDelay = 0.2f;

// Deriving from OperationCancelled makes a no end the task as cancelled, not as failed. The number
// tells which question was declined: 1 for the first, 2 for a retry, 3 for the forced logout.
class LogoutDeclined final : public OperationCancelled {
public:
    explicit LogoutDeclined(int question)
        : message_(fmt::format("The user cancelled the logout process {}", question)) {}

    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

std::string Localize(std::string key, StringTables::Arguments arguments = {}) {
    return FamilyText(std::move(key), std::move(arguments)).text();
}

Task<> Confirm(int question, Observable<bool> dialog, CancellationToken cancellation) {
    const auto answer = co_await Settled(dialog.First(cancellation));
    if (answer.isCancelled() || !answer.Result()) throw LogoutDeclined(question);
}

bool IsConnectionFailure(const std::exception_ptr& failure) {
    const auto* request = Errors::Find<HttpError>(failure);
    return (request && request->response().outcome == HttpOutcome::ConnectionError) ||
           Errors::Find<Zevrin::CloudStorage::CloudStorageNetworkException>(failure);
}

Observable<bool> DisplayLoginAccessErrorMessage(UserDialogManager& userDialog,
                                                const std::exception_ptr& failure,
                                                bool allowTryAgain) {
    Log::Info("DisplayLoginAccessErrorMessage");
    const std::string title = Localize("logout");
    const std::string confirm = Localize(allowTryAgain ? "retry" : "ok");
    // A lost connection gets an alert with a single button, even when a retry is allowed. Other
    // failures are logged, and their retry comes with a cancel button.
    if (IsConnectionFailure(failure))
        return RequestAlert(userDialog, title, Localize("not_connected_to_internet"), confirm);

    Log::Exception(std::make_exception_ptr(
        Error(fmt::format("Something went wrong during logging. {}: {}", Errors::TypeName(failure),
                          Errors::Message(failure)),
              failure)));
    return RequestChoice(userDialog, title, Localize("generic_error_unexpected_message"), confirm,
                         allowTryAgain ? std::optional(Localize("cancel")) : std::nullopt);
}

/// Gives why it failed, or null.
Task<std::exception_ptr> TryLogout(std::shared_ptr<ILoginAccessController> controller,
                                   CancellationToken cancellation) {
    const auto logout = co_await Settled(LogoutWithSpinner(
        controller, ZevrinFamilyManager::Instance->Spinner, cancellation, /*forceLogout=*/false));
    // Thrown rather than returned, so that a cancelled logout does not lead to the retry question.
    if (logout.isCancelled()) throw OperationCancelled();
    if (logout.failed()) Log::Info("captured expection: {}", Errors::Describe(logout.error()));
    co_return logout.error();
}

}  // namespace

Task<std::string> LogoutWithSpinner(std::shared_ptr<ILoginAccessController> controller,
                                    Ref<SpinnerView> spinner, CancellationToken cancellation,
                                    bool forceLogout) {
    // The hold lives in this coroutine's frame, which is why the logout is awaited here. Handing
    // back the controller's task directly would end the hold before the logout had finished.
    const SpinnerHold hold(spinner, controller.get());
    co_return co_await controller->Logout(cancellation, forceLogout, /*destroyLocalSavedata=*/true);
}

Task<> LogoutWithUserDialog(std::shared_ptr<ILoginAccessController> controller,
                            Ref<UserDialogManager> userDialog, std::string email,
                            int allowedRetries, bool allowForceQuit,
                            CancellationToken cancellation) {
    co_await Confirm(
        1,
        RequestChoice(*userDialog, Localize("logout"), Localize("logout_dialog_message", {email}),
                      Localize("logout"), Localize("cancel")),
        cancellation);

    const std::exception_ptr first = co_await TryLogout(controller, cancellation);
    std::exception_ptr latest = first;
    // With allowedRetries at 2 there are at most three attempts: one before the loop and two
    // inside it, each after a yes. A null latest means signed out and ends the loop early.
    for (int retry = 0; latest && retry < allowedRetries; retry++) {
        co_await Confirm(2, DisplayLoginAccessErrorMessage(*userDialog, first, true), cancellation);
        latest = co_await TryLogout(controller, cancellation);
    }
    if (!latest) co_return;

    // Without a forced logout this message is the last word, and with zero retries it is the first
    // the parent hears of the failure. If retries were used and force is allowed, it is skipped
    // and the force question follows.
    if (allowedRetries == 0 || !allowForceQuit)
        co_await DisplayLoginAccessErrorMessage(*userDialog, latest, false).First(cancellation);
    if (!allowForceQuit) std::rethrow_exception(latest);

    co_await Seconds(forceQuestionDelay, cancellation);
    co_await Confirm(
        3,
        RequestChoice(*userDialog, Localize("force_logout_title"), Localize("force_logout_warning"),
                      Localize("logout_anyways"), Localize("cancel")),
        cancellation);
    // The empty token keeps the caller from cancelling a logout that the parent has just
    // confirmed. A failure here goes straight to the caller.
    co_await controller->Logout({}, /*forceLogout=*/true, /*destroyLocalSavedata=*/true);
}

}  // namespace ZevrinFamily::Runtime::Login::Utilities
