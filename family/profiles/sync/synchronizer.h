#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "family/profiles/sync/synchronization_state.h"
#include "platform/async/task.h"
#include "platform/core/color.h"
#include "platform/core/object.h"

namespace Zevrin::Sync {

/// Makes a new Result each time it is called.
template <class Result, class... Arguments>
using IFactory = std::function<Result(Arguments...)>;

/// Keeps something on this device in step with a remote copy. Make one with std::make_shared.
///
/// A failure to synchronize is a value: the state becomes Faulted and the call completes. Only
/// cancellation and unexpected errors are thrown.
class ISynchronizer : public Object {
public:
    virtual bool isSynchronizing() const = 0;
    virtual SynchronizationState state() const = 0;
    virtual Fault fault() const = 0;

    /// Attaches its triggers.
    virtual void Initialize() = 0;
    /// Takes the place of a synchronization that is running, which is cancelled.
    virtual Task<SynchronizationState> Synchronize(SynchronizationState fromState,
                                                   CancellationToken token) = 0;
    /// Ends it for good, because what it looks after is being removed from the device. That can
    /// delete a child's save, so neither a destructor nor the app's exit ever calls it.
    virtual void Dispose() = 0;

    virtual std::string ToString() const { return NameOf(typeid(*this)); }

    Task<SynchronizationState> SynchronizeFromCurrentState(CancellationToken token = {}) {
        return Synchronize(state(), std::move(token));
    }

    /// Looks once a frame, and hands each new state to the handler, waiting for that to finish
    /// before it looks again. It ends, as cancelled, with the token or with the synchronizer.
    Task<> StateStream(std::function<Task<>(SynchronizationState)> handler,
                       CancellationToken token);

    /// Writes a coloured line to the log.
    void DebugMessage(std::string_view method, std::string_view message,
                      Color color = Color::white) const;
};

using SynchronizerPtr = std::shared_ptr<ISynchronizer>;

/// Decides when the synchronizer that owns it synchronizes. Make one with std::make_shared.
class ISynchronizationTrigger : public Object {
public:
    virtual void Initialize(Ref<ISynchronizer> synchronizer) = 0;
    virtual void Dispose() = 0;
};

using Triggers = std::vector<std::shared_ptr<ISynchronizationTrigger>>;

}  // namespace Zevrin::Sync
