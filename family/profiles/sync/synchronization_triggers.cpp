#include "family/profiles/sync/synchronization_triggers.h"

#include <algorithm>

#include "platform/async/task_combinators.h"
#include "platform/core/log.h"
#include "platform/runtime/application.h"
#include "platform/scene/scenes.h"

namespace Zevrin::Sync {

void SynchronizationTrigger::Initialize(Ref<ISynchronizer> synchronizer) {
    synchronizer_ = std::move(synchronizer);
    OnInitialize();
}

void OnApplicationResumedTrigger::OnInitialize() {
    Application::onPause.Subscribe(this, &OnApplicationResumedTrigger::OnPause);
}

void OnApplicationResumedTrigger::OnPause(bool paused) {
    if (paused || std::ranges::count(preventTriggerScenes_, Scenes::active()->name) > 0) return;
    Log::Info("OnApplicationResumedTrigger triggering {}", synchronizer()->ToString());
    synchronizer()->SynchronizeFromCurrentState(destroyToken()).Forget();
}

void SynchronizationRetryTrigger::OnInitialize() {
    const auto onState = [this](SynchronizationState state) {
        return state == SynchronizationState::Faulted ? Retry() : Task<>::Completed();
    };
    synchronizer()->StateStream(onState, destroyToken()).Forget();
}

bool SynchronizationRetryTrigger::ShouldRetry() const {
    return synchronizer()->state() == SynchronizationState::Faulted &&
           (!faultFilter_ || faultFilter_(synchronizer()->fault()));
}

Task<> SynchronizationRetryTrigger::Retry() {
    const CancellationToken ending =
        CancellationSource::Linked({destroyToken(), synchronizer()->destroyToken()}).token();
    // A synchronizer that is trying once more by itself is Faulted already, and if that fails too
    // its state does not change again.
    co_await Until([this] { return !synchronizer()->isSynchronizing(); }, ending);
    if (!ShouldRetry()) co_return;

    const std::string name = synchronizer()->ToString();
    while (retry_ < retryDelays_.size()) {
        co_await Seconds(retryDelays_[retry_], ending);
        if (!ShouldRetry()) {
            ++retry_;
            continue;
        }

        Log::Info("SynchronizationRetryTrigger triggered {}", name);
        const auto attempt = synchronizer()->SynchronizeFromCurrentState(ending);
        if (!co_await WasCancelled(attempt) &&
            attempt.Result() == SynchronizationState::Synchronized) {
            Log::Info("SynchronizationRetryTrigger {} retry succeed {}", name,
                      std::exchange(retry_, 0));
            co_return;
        }
        ++retry_;
        Log::Info("SynchronizationRetryTrigger {}: Retry #{} failed, {}", name, retry_,
                  retry_ < retryDelays_.size() ? "try again" : "abandoning");
    }
}

}  // namespace Zevrin::Sync
