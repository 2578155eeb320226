#pragma once

#include "family/profiles/sync/commit.h"
#include "family/profiles/sync/refreshable_cloud_storage.h"
#include "family/profiles/sync/synchronizer_base.h"
#include "platform/calendar/date_time.h"

namespace Zevrin::Sync {

/// Keeps a local resource in step with a file of the cloud store: it looks at the file's metadata,
/// and then creates, pulls, pushes or does nothing. A subclass reads and writes the local side.
///
/// An overloaded or broken store pauses it for a while, and what can never succeed pauses it until
/// the next start. Other refusals are tried once more at once, with a renewed token after a 401.
/// It never reports success for a failure, since a save is deleted on the strength of its word.
class CloudStorageSynchronizer : public SynchronizerBase {
public:
    struct Settings {
        int tooManyRequestsPauseDuration = 5000;  ///< In milliseconds, like the next.
        int backendIssuePauseDuration = 15000;
        bool debug = false;
        Color debugColor = AnyBrightColor();

        static Color AnyBrightColor();
    };

    bool isPaused() const { return DateTime::Now() < pausedUntilTimestamp_; }

    /// Throws only when cancelled. While paused it gives `fromState` at once.
    Task<SynchronizationState> Synchronize(SynchronizationState fromState,
                                           CancellationToken token) override;

protected:
    CloudStorageSynchronizer(std::string remoteResourcePath, RefreshableCloudPtr cloud,
                             Triggers triggers, const Settings& settings);

    /// Null if there is no local version.
    virtual CommitPtr GetLocal() = 0;
    /// Makes a downloaded version the local one, or throws.
    virtual void SetLocal(CommitPtr commit) = 0;

private:
    Task<SynchronizationState> SynchronizeState(SynchronizationState state, Request request) final;
    Task<SynchronizationState> RecoverState(Request request);
    Task<SynchronizationState> ResolveState(SynchronizationState state, Request request);

    /// Nothing if the store has no such file.
    Task<std::optional<Commit>> Peek(Request request);
    Task<> Create(CommitPtr local, Request request);
    Task<> Pull(Request request);
    Task<> Push(CommitPtr local, std::string identifier, Request request);

    /// How long a failure rules out trying again, if it does.
    std::optional<TimeSpan> PauseAfter(const std::exception_ptr& error, int requestId) const;
    Fault ParseCloudStorageException(SynchronizationState fromState, std::exception_ptr error,
                                     int requestId) const;

    std::string remoteResourcePath_;
    RefreshableCloudPtr cloud_;
    Settings settings_;
    DateTime pausedUntilTimestamp_;
};

/// How a SynchronizationRetryTrigger is to treat a cloud synchronizer.
namespace CloudStorageSynchronizerUtility {

inline const std::vector<int> RetryTriggerDelays{1, 5, 20};
/// False for the faults that pause it, and for a remote copy that this build cannot read.
bool RetryFilter(const Fault& fault);

}  // namespace CloudStorageSynchronizerUtility

}  // namespace Zevrin::Sync
