#pragma once

#include "family/profiles/session/profile_session_manager.h"
#include "family/profiles/sync/synchronization_triggers.h"

namespace Quillnest::Views::Spinners {
class SpinnerView;
}

namespace Zevrin::Profiles::inline Synchronization {
class ProfileStateCloudSynchronizer;
}

namespace ZevrinFamily::Profiles {

/// The base of the triggers that serve a child's ProfileStateCloudSynchronizer, and no other.
class ProfileStateTrigger : public Zevrin::Sync::SynchronizationTrigger {
protected:
    using SessionManagerPtr = std::shared_ptr<Zevrin::Profiles::IProfileSessionManager>;

    explicit ProfileStateTrigger(SessionManagerPtr sessions) : sessions_(std::move(sessions)) {}

    Zevrin::Profiles::ProfileStateCloudSynchronizer& stateSynchronizer() const;
    Zevrin::Profiles::SessionPtr session() const;

private:
    SessionManagerPtr sessions_;
};

/// Synchronizes when the game has a new version of the playing child's save. One that comes during
/// a synchronization is not queued.
class ProfileSyncStorageOnStateChanged final : public ProfileStateTrigger {
public:
    explicit ProfileSyncStorageOnStateChanged(SessionManagerPtr sessions)
        : ProfileStateTrigger(std::move(sessions)) {}

private:
    void OnInitialize() override;
    Task<> OnCommit();
};

/// Checks the playing child's save behind a spinner when the app regains the focus after a while.
/// If the cloud copy can only be applied by reloading the game, it does that.
class ProfileSyncStorageOnResume final : public ProfileStateTrigger {
public:
    /// In seconds.
    struct Settings {
        int inactivityTimeBeforeTrigger = 5;
        /// Of each synchronization.
        int timeout = 20;
    };

    ProfileSyncStorageOnResume(Ref<Quillnest::Views::Spinners::SpinnerView> spinnerView,
                               SessionManagerPtr sessions, Settings settings)
        : ProfileStateTrigger(std::move(sessions)),
          spinnerView_(std::move(spinnerView)),
          settings_(settings) {}

private:
    void OnInitialize() override;
    void OnFocus(bool focus);
    Task<> CheckConflicts();
    Task<> LookForConflict();
    Task<> SolveConflict(Zevrin::Profiles::SessionPtr session);
    bool IsSolvableConflict() const;
    CancellationToken StartTimeout() const;

    Ref<Quillnest::Views::Spinners::SpinnerView> spinnerView_;
    Settings settings_;
    /// When the focus was last lost, in real seconds since the start.
    double sleepTime_ = 0;
};

}  // namespace ZevrinFamily::Profiles
