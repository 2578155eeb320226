/*
 * Runs one synchronization at a time. Synchronize has StartRequest number the request and cancel
 * the one before it, awaits the subclass's SynchronizeState, and lets RecordOutcome turn the
 * result into state_ and fault_ or throw it on. The request's id tells a request that ends whether
 * running_ is still its own.
 */
#include "family/profiles/sync/synchronizer_base.h"

#include "platform/async/task_combinators.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"

namespace Zevrin::Sync {

void SynchronizerBase::Initialize() {
    for (const auto& trigger : synchronizationTriggers_) trigger->Initialize(this);
    if (debugSettings_.enabled)
        DebugMessage("Initialize", "Synchronizer Initialized.", debugSettings_.color);
}

SynchronizerBase::Request SynchronizerBase::StartRequest(const CancellationToken& token) {
    if (isDisposed_) throw InvalidOperationError("Synchronizing after dispose");

    // The new request is in place first, so that isSynchronizing never lapses between the two.
    const Running started{NextRequestId(), CancellationSource::Linked({token})};
    if (const auto replaced = std::exchange(running_, started)) {
        Trace(started.id, "Synchronize", "Cancelling previous synchronize request");
        replaced->cancellation.Cancel();
    }
    return {started.id, started.cancellation.token()};
}

Task<SynchronizationState> SynchronizerBase::Synchronize(SynchronizationState fromState,
                                                         CancellationToken token) {
    const Request request = StartRequest(token);
    Trace(request.id, "Synchronize", "Start Synchronization From State: " + EnumName(fromState));
    // Counted before the work starts, so an attempt that ends cancelled counts too.
    if (fromState == SynchronizationState::Faulted && fault_) ++fault_->recoverAttempts;

    // Settled hands back the finished task instead of throwing, so running_ is cleared before
    // RecordOutcome can rethrow. Otherwise isSynchronizing would stay true after a failure.
    const auto work = co_await Settled(SynchronizeState(fromState, request));
    // If request 5 has replaced request 4, running_ holds 5 by the time 4 ends, and 4 must leave
    // it alone.
    if (running_ && running_->id == request.id) running_.reset();
    RecordOutcome(fromState, work, request.id);
    co_return state_;
}

void SynchronizerBase::RecordOutcome(SynchronizationState fromState,
                                     const Task<SynchronizationState>& work, int requestId) {
    const auto trace = [&](const std::string& message) {
        Trace(requestId, "Synchronize", message);
    };
    if (work.succeeded()) {
        state_ = work.Result();
        // Any other state leaves the last fault, and its count of attempts, in place.
        if (state_ == SynchronizationState::Synchronized) fault_ = {};
        trace("Completed with state: " + EnumName(state_));
    } else if (const Fault fault(work.error()); fault) {
        // A retry that fails brings a new fault, which takes over the count: the first retry
        // raises it from 0 to 1, and the second goes on to 2. A fault met from another state keeps
        // the count that it came with.
        if (fromState == SynchronizationState::Faulted && fault_)
            fault->recoverAttempts = fault_->recoverAttempts;
        SetFaulted(fault);
        trace(fmt::format("Faulted From State: {}, Type: {}, Inner: {}", EnumName(fault->state),
                          Errors::TypeName(fault.error()), Errors::Message(fault->inner())));
    } else {
        trace(work.isCancelled() ? "Cancelled"
                                 : "Unexpected exception: " + Errors::Message(work.error()));
        // Neither state_ nor fault_ is set on this path, so the caller learns of it only by the
        // exception.
        std::rethrow_exception(work.error());
    }
}

void SynchronizerBase::Dispose() {
    // Set before the cancelling, so that nothing which the cancelling wakes can start another
    // request.
    isDisposed_ = true;
    if (running_) running_->cancellation.Cancel();
    for (const auto& trigger : synchronizationTriggers_) trigger->Dispose();
}

void SynchronizerBase::SetFaulted(Fault fault) {
    fault_ = std::move(fault);
    state_ = SynchronizationState::Faulted;
}

void SynchronizerBase::Trace(int requestId, std::string_view method,
                             std::string_view message) const {
    if (!debugSettings_.enabled) return;
    Log::Info("<color=#{}>[{}] {}.{}: {}</color>", debugSettings_.color.ToHex(), requestId,
              ToString(), method, message);
}

}  // namespace Zevrin::Sync
