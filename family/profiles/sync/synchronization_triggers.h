#pragma once

#include "family/profiles/sync/synchronizer.h"

namespace Zevrin::Sync {

/// The base of triggers. Disposing one ends its life, and with that its subscriptions and whatever
/// waits on its destroyToken().
class SynchronizationTrigger : public ISynchronizationTrigger {
public:
    void Initialize(Ref<ISynchronizer> synchronizer) final;
    void Dispose() override { EndLife(); }

protected:
    /// Once it has its synchronizer.
    virtual void OnInitialize() = 0;

    const Ref<ISynchronizer>& synchronizer() const { return synchronizer_; }

private:
    Ref<ISynchronizer> synchronizer_;
};

/// Synchronizes whenever the app returns to the foreground, except in the named scenes.
class OnApplicationResumedTrigger final : public SynchronizationTrigger {
public:
    explicit OnApplicationResumedTrigger(std::vector<std::string> blackList)
        : preventTriggerScenes_(std::move(blackList)) {}

private:
    void OnInitialize() override;
    void OnPause(bool paused);

    std::vector<std::string> preventTriggerScenes_;
};

/// Tries a faulted synchronizer again after each of a list of delays. Only a retry that succeeds
/// gives it the whole list back.
class SynchronizationRetryTrigger final : public SynchronizationTrigger {
public:
    using FaultFilter = std::function<bool(const Fault&)>;

    /// The delays are in seconds. Without a filter every fault is retried.
    explicit SynchronizationRetryTrigger(std::vector<int> retryDelays, FaultFilter faultFilter = {})
        : retryDelays_(std::move(retryDelays)), faultFilter_(std::move(faultFilter)) {}

private:
    void OnInitialize() override;
    Task<> Retry();
    bool ShouldRetry() const;

    std::vector<int> retryDelays_;
    FaultFilter faultFilter_;
    std::size_t retry_ = 0;
};

}  // namespace Zevrin::Sync
