#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

#include "platform/async/disposable.h"
#include "platform/core/error.h"

/// How a cancelled wait or task ends. It is an outcome of its own, and never logged as a failure.
class OperationCancelled : public Error {
public:
    OperationCancelled() : Error("The operation was canceled.") {}
};

namespace detail {
struct CancellationState;
}

/// Tells a task that it should stop. The default one is never cancelled. It stays valid when its
/// source is gone.
class CancellationToken {
public:
    CancellationToken() = default;

    bool isCancelled() const;
    void ThrowIfCancelled() const;

    /// Calls back when cancelled, or now if that has happened, unless the result is disposed first.
    Disposable OnCancelled(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    std::shared_ptr<detail::CancellationState> state_;
};

/// Hands out a token and cancels it. Copies share the token; dropping a source cancels nothing.
class CancellationSource {
public:
    CancellationSource();

    /// A source that is also cancelled when any of the tokens is.
    static CancellationSource Linked(std::initializer_list<CancellationToken> tokens);

    const CancellationToken& token() const { return token_; }
    bool isCancelled() const { return token_.isCancelled(); }

    void Cancel() const;
    /// In game time.
    void CancelAfter(float seconds) const;

private:
    CancellationToken token_;
};
