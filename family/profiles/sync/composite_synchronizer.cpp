#include "family/profiles/sync/composite_synchronizer.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/async/task_combinators.h"
#include "platform/core/enum_names.h"

namespace Zevrin::Sync {

CompositeSynchronizer::CompositeSynchronizer(std::vector<SynchronizerPtr> synchronizers,
                                             Triggers triggers)
    : synchronizers_(std::move(synchronizers)), triggers_(std::move(triggers)) {
    if (synchronizers_.empty()) throw ArgumentError("A composite needs at least one synchronizer");
}

bool CompositeSynchronizer::isSynchronizing() const {
    return std::ranges::any_of(synchronizers_, &ISynchronizer::isSynchronizing);
}

SynchronizationState CompositeSynchronizer::state() const {
    return std::ranges::min(synchronizers_, {}, &ISynchronizer::state)->state();
}

Fault CompositeSynchronizer::fault() const {
    for (const SynchronizerPtr& child : synchronizers_) {
        if (Fault fault = child->fault()) return fault;
    }
    return {};
}

void CompositeSynchronizer::Initialize() {
    for (const SynchronizerPtr& child : synchronizers_) child->Initialize();
    for (const auto& trigger : triggers_) trigger->Initialize(this);
}

Task<SynchronizationState> CompositeSynchronizer::Synchronize(SynchronizationState fromState,
                                                              CancellationToken token) {
    DebugMessage("CompositeSynchronizer",
                 fmt::format("Start Synchronization (With: {} child-synchronizers) From State: {}",
                             synchronizers_.size(), EnumName(fromState)));
    std::vector<Task<SynchronizationState>> runs;
    for (const SynchronizerPtr& child : synchronizers_)
        runs.push_back(child->SynchronizeFromCurrentState(token));
    co_await WhenAll(runs);

    DebugMessage("CompositeSynchronizer", "Completed with state: " + EnumName(state()));
    co_return state();
}

void CompositeSynchronizer::Dispose() {
    for (const SynchronizerPtr& child : synchronizers_) child->Dispose();
    for (const auto& trigger : triggers_) trigger->Dispose();
}

}  // namespace Zevrin::Sync
