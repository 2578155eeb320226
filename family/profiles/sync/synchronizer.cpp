/*
 * Turns a synchronizer's state, looked at frame by frame, into calls to a handler, and writes its
 * log lines. The watching is a free coroutine, stopped by a token that links the caller's with the
 * synchronizer's own.
 */
#include "family/profiles/sync/synchronizer.h"

#include "platform/core/log.h"

namespace Zevrin::Sync {
namespace {

// Not a member, which would keep the synchronizer in memory for as long as anybody watches it.
Task<> Watch(Ref<ISynchronizer> synchronizer, std::function<Task<>(SynchronizationState)> handler,
             CancellationToken token) {
    for (SynchronizationState last = synchronizer->state();;) {
        // States passed through while the handler runs are skipped: if B becomes C and then D
        // meanwhile, only D follows.
        co_await Until([&] { return synchronizer->state() != last; }, token);
        last = synchronizer->state();
        co_await handler(last);
        co_await NextFrame(token);
    }
}

}  // namespace

Task<> ISynchronizer::StateStream(std::function<Task<>(SynchronizationState)> handler,
                                  CancellationToken token) {
    return Watch(this, std::move(handler),
                 CancellationSource::Linked({token, destroyToken()}).token());
}

void ISynchronizer::DebugMessage(std::string_view method, std::string_view message,
                                 Color color) const {
    Log::Info("<color=#{}>{}.{}: {}</color>", color.ToHex(), ToString(), method, message);
}

}  // namespace Zevrin::Sync
