#pragma once

#include <exception>
#include <string>

#include "platform/core/error.h"

namespace Zevrin::Sync {

/// From worst to best: several synchronizers together are as good as their worst.
enum class SynchronizationState { Faulted, None, NonSynchronized, Synchronized };

/// Why a synchronization did not reach its end. A synchronizer keeps it as its fault.
class SynchronizationException : public Error {
public:
    explicit SynchronizationException(SynchronizationState state,
                                      std::exception_ptr inner = nullptr);

    /// What the failed synchronization started from.
    SynchronizationState state;
    /// How many recoveries from this fault have been started.
    mutable int recoverAttempts = 0;
};

/// The remote copy was written in a newer format than this build reads.
class OutdatedClientSynchronizationException final : public SynchronizationException {
public:
    explicit OutdatedClientSynchronizationException(SynchronizationState state)
        : SynchronizationException(state) {}
};

/// A SynchronizationException that is kept, with its own class intact; or none.
class Fault {
public:
    Fault() = default;
    /// None, unless the error is a SynchronizationException.
    explicit Fault(std::exception_ptr error)
        : error_(std::move(error)), exception_(Errors::As<SynchronizationException>(error_)) {}
    Fault(SynchronizationState state, std::exception_ptr cause)
        : Fault(std::make_exception_ptr(SynchronizationException(state, std::move(cause)))) {}

    explicit operator bool() const { return exception_ != nullptr; }
    const SynchronizationException* operator->() const { return exception_; }
    const std::exception_ptr& error() const { return error_; }

    /// What directly caused it, if that is an E.
    template <class E>
    const E* CauseAs() const {
        return exception_ ? Errors::As<E>(exception_->inner()) : nullptr;
    }

private:
    std::exception_ptr error_;
    const SynchronizationException* exception_ = nullptr;
};

}  // namespace Zevrin::Sync
