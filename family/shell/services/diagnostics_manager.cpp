/*
 * Leads a parent through sending a report: an optional question, the upload under a spinner, an
 * alert with the outcome, and the return to the game. Steps that may fail or be cancelled are
 * awaited through Settled, which turns their end into a value, so that the modal can be closed
 * before an error travels on. The report builder here puts the account, the child and the backend
 * at the head of the metadata.
 */
#include "family/shell/services/diagnostics_manager.h"

#include "family/accounts/access/login_access.h"
#include "family/accounts/session/session.h"
#include "family/profiles/cloud/sync_profile_manager.h"
#include "family/shell/core/product_settings.h"
#include "family/shell/dialogs/user_choice_dialog.h"
#include "family/shell/family_manager.h"
#include "family/shell/localization/localize_text.h"
#include "platform/async/task_combinators.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "services/reports/diagnostics_reporter.h"
#include "services/views/spinners/spinner_hold.h"

using namespace Zevrin::Family::UserDialogSystem;

namespace {

std::string Localize(std::string key) {
    return FamilyText(std::move(key)).text();
}

Task<bool> Alert(const char* titleKey, const std::string& text, const CancellationToken& token) {
    // ShowOutcome ignores the bool, so the callback after a success does not depend on it.
    return WasCancelled(RequestAlert(*ZevrinFamilyManager::Instance->UserDialogManager,
                                     Localize(titleKey), text, Localize("ok"))
                            .First(token));
}

}  // namespace

IDiagnosticReportBuilder::Metadata Zevrin::Family::DiagnosticsFolderReportBuilder::GetMetadata() {
    std::string userId, username;
    std::string profileId = Profiles::Profile::DefaultId;
    std::string environment = "unknown";
    // Without a manager the defaults stand: "none" for both user entries, the default profile id
    // and "unknown" for the backend.
    if (const auto& family = ZevrinFamilyManager::Instance) {
        userId = family->LoginAccessController->LastLoggedInUserId();
        if (const auto& user = family->Session->data.userData.user) username = user->username;
        if (const auto child = family->ProfileManager->current()) profileId = child->id();
        environment = EnumName(family->Settings->backendEnvironment());
    }
    Metadata metadata{{"userId", userId.empty() ? "none" : userId},
                      {"username", username.empty() ? "none" : username},
                      {"profileId", profileId},
                      {"backendEnv", environment}};
    // The base's entries are appended after the four above, which keeps the identity first.
    for (auto& entry : Base::GetMetadata()) metadata.push_back(std::move(entry));
    return metadata;
}

Task<> DiagnosticsManager::SendReportWithUserDialog(std::string message, bool confirmation,
                                                    CancellationToken cancellationToken) {
    if (confirmation) {
        const auto family = ZevrinFamilyManager::Instance;
        co_await family->ShowUIModal(this, cancellationToken);
        const auto answer = co_await Settled(
            RequestChoice(*family->UserDialogManager, Localize("send_diagnostics_title"),
                          Localize("send_diagnostics_message"), Localize("ok"), Localize("cancel"))
                .First(cancellationToken));
        // Three cases end here: the parent declined, the question failed, or it was cancelled.
        // Result is read only after a success.
        if (!answer.succeeded() || !answer.Result()) {
            co_await family->CloseUIModal(this);
            // Rethrows a failure, now that the modal is closed. After a refusal it merely yields
            // false, and a cancellation ends quietly.
            if (!answer.isCancelled()) answer.Result();
            co_return;
        }
    }
    // After a yes the modal stays open. Upload asks for it again with the same owner, and
    // SendReport closes it.
    co_await SendReport(std::move(message), cancellationToken);
}

Task<> DiagnosticsManager::SendReport(std::string message, CancellationToken cancellationToken) {
    const auto upload = co_await Settled(Upload(std::move(message), cancellationToken));
    const auto shown = co_await Settled(
        upload.isCancelled()
            ? Task<>::Completed()
            : ShowOutcome(upload.succeeded() ? nullptr : upload.error(), cancellationToken));
    // Without the token: the game must come forward again after a cancellation too.
    co_await ZevrinFamilyManager::Instance->CloseUIModal(this);
    // Only an error from showing the outcome comes out here, and it waits until the modal is
    // closed.
    shown.Result();
}

Task<> DiagnosticsManager::Upload(std::string message, CancellationToken token) {
    const auto family = ZevrinFamilyManager::Instance;
    co_await family->ShowUIModal(this, token);
    // Scoped to this coroutine, so the hold ends on success, failure and cancellation alike,
    // before the outcome is shown.
    const Quillnest::Views::Spinners::SpinnerHold spinner(family->Spinner, this);
    co_await diagnosticsReporter_->Report(std::move(message), token);
}

Task<> DiagnosticsManager::ShowOutcome(std::exception_ptr failure, CancellationToken token) {
    if (!failure) {
        co_await Alert("send_diagnostics_title", Localize("send_diagnostics_success"), token);
        if (OnSendDiagnosticReport) OnSendDiagnosticReport();
        co_return;
    }
    std::string text = Localize("not_connected_to_internet");
    // A network failure gets the plain connection message and no log entry. Other failures are
    // logged, and the parent sees their type and message.
    if (!Errors::As<DiagnosticsReporterNetworkException>(failure)) {
        Log::Error(Errors::Describe(failure));
        text = fmt::format("{}\n{} : {}", Localize("generic_error_unexpected_message"),
                           Errors::TypeName(failure), Errors::Message(failure));
    }
    co_await Alert("generic_error_unexpected_title", text, token);
}
