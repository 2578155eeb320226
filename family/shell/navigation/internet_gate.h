#pragma once

#include <functional>

#include "platform/async/disposable.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

class ZevrinFamilyManager;

/// Holds an action back until there is a connection, behind an alert that returns at every retry.
class InternetGate final : public Object {
public:
    /// May be empty.
    using Action = std::function<void()>;

    explicit InternetGate(Ref<ZevrinFamilyManager> manager) : manager_(std::move(manager)) {}
    ~InternetGate() override { Dispose(); }

    /// Runs the action within the call if it can. Closing a cancelable alert drops the action.
    void EnsureInternetReachable(Action onInternetReachable, bool cancelable);
    /// Shows the alert whatever the connection. Disposing the result withdraws this caller's alerts
    /// and nobody else's.
    Disposable ShowNoConnectionPopup(Action onReconnected, bool cancelable);
    /// Withdraws them all.
    void Dispose() { chains_.Dispose(); }

private:
    void Ask(const Disposable& chain, const Action& onReconnected, bool cancelable);

    Ref<ZevrinFamilyManager> manager_;
    Disposable chains_;
};
