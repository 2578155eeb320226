#pragma once

#include <optional>

#include "family/profiles/sync/synchronizer.h"

namespace Zevrin::Sync {

/// The bookkeeping of a synchronizer: one request at a time, the state and fault that it leaves,
/// and the triggers. A subclass does the work, in SynchronizeState.
class SynchronizerBase : public ISynchronizer {
public:
    struct DebugSettings {
        bool enabled = false;
        Color color = Color::clear;
    };

    bool isSynchronizing() const override { return running_.has_value(); }
    SynchronizationState state() const override { return state_; }
    Fault fault() const override { return fault_; }

    void Initialize() override;
    Task<SynchronizationState> Synchronize(SynchronizationState fromState,
                                           CancellationToken token) override;
    void Dispose() override;

protected:
    struct Request {
        int id = 0;
        CancellationToken token;
    };

    SynchronizerBase(Triggers triggers, DebugSettings debugSettings)
        : debugSettings_(debugSettings), synchronizationTriggers_(std::move(triggers)) {}

    /// Gives the state that was reached, or throws a SynchronizationException to report a fault.
    virtual Task<SynchronizationState> SynchronizeState(SynchronizationState state,
                                                        Request request) = 0;

    void SetFaulted(Fault fault);
    int NextRequestId() { return requestTokenCounter_++; }

    /// Logs only if the debug settings say so.
    void Trace(int requestId, std::string_view method, std::string_view message) const;

private:
    struct Running {
        int id;
        CancellationSource cancellation;
    };

    Request StartRequest(const CancellationToken& token);
    void RecordOutcome(SynchronizationState fromState, const Task<SynchronizationState>& work,
                       int requestId);

    DebugSettings debugSettings_;
    Triggers synchronizationTriggers_;
    bool isDisposed_ = false;
    SynchronizationState state_ = SynchronizationState::None;
    Fault fault_;
    std::optional<Running> running_;
    int requestTokenCounter_ = 0;
};

}  // namespace Zevrin::Sync
