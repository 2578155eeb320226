#pragma once

#include "family/profiles/sync/synchronizer.h"

namespace Zevrin::Sync {

/// Several synchronizers of one thing, presented as one. They run side by side; it reports the
/// worst of their states and the first of their faults.
class CompositeSynchronizer final : public ISynchronizer {
public:
    /// Throws ArgumentError without any synchronizer.
    CompositeSynchronizer(std::vector<SynchronizerPtr> synchronizers, Triggers triggers);

    const std::vector<SynchronizerPtr>& synchronizers() const { return synchronizers_; }

    bool isSynchronizing() const override;
    SynchronizationState state() const override;
    Fault fault() const override;

    void Initialize() override;
    /// Each starts from its own state. If one throws, so does this, and the others run on.
    Task<SynchronizationState> Synchronize(SynchronizationState fromState,
                                           CancellationToken token) override;
    void Dispose() override;

private:
    std::vector<SynchronizerPtr> synchronizers_;
    Triggers triggers_;
};

}  // namespace Zevrin::Sync
