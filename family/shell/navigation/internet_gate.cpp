/*
 * Runs an action at once when the internet is reachable, and otherwise keeps it behind an alert
 * whose retry tests the connection again. Each popup gets its own chain, which collects its alert
 * subscriptions and is itself held in chains_, so either one caller or the whole gate can be
 * withdrawn.
 */
#include "family/shell/navigation/internet_gate.h"

#include "family/shell/dialogs/user_choice_dialog.h"
#include "family/shell/family_manager.h"
#include "platform/core/log.h"

using namespace Zevrin::Family::UserDialogSystem;

void InternetGate::EnsureInternetReachable(Action onInternetReachable, bool cancelable) {
    if (!manager_->IsInternetReachable()) {
        ShowNoConnectionPopup(std::move(onInternetReachable), cancelable).EndWith(manager_);
    } else if (onInternetReachable) {
        onInternetReachable();
    }
}

Disposable InternetGate::ShowNoConnectionPopup(Action onReconnected, bool cancelable) {
    const Disposable chain;
    chains_.Add(chain);
    Ask(chain, onReconnected, cancelable);
    return chain;
}

void InternetGate::Ask(const Disposable& chain, const Action& onReconnected, bool cancelable) {
    Log::Info("ShowNoConnectionPopup");
    UserDialogManager& dialogs = *manager_->UserDialogManager;
    const std::string message = manager_->LocalizeText("not_connected_to_internet");
    const std::string retry = manager_->LocalizeText("retry");
    const auto alert = cancelable ? RequestCancellableAlert(dialogs, message, retry)
                                  : RequestAlert(dialogs, message, retry);
    // The parameters are references, so the handler copies the chain and the action to have them
    // when the answer comes later.
    chain.Add(alert.Subscribe(this, [=, this](bool retried) {
        // Without cancelable, an answer of false counts as a retry too.
        if (cancelable && !retried) return chain.Dispose();
        Log::Info("RetryConnecting");
        // Still offline: the next alert joins the same chain, so the Disposable that the caller
        // holds covers it as well.
        if (!manager_->IsInternetReachable()) return Ask(chain, onReconnected, cancelable);
        chain.Dispose();
        if (onReconnected) onReconnected();
    }));
}
