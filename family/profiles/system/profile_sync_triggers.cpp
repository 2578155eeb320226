/*
 * Synchronizes the playing child's save on two occasions: a commit in the state manager, and the
 * return of the focus after a long enough absence. The first is a single guarded call whose
 * failure is logged. The second runs from OnFocus to CheckConflicts, which handles the spinner,
 * then to LookForConflict and, if the synchronizer's fault is of the solvable kind, to
 * SolveConflict, which synchronizes with the game paused and then reloads the session.
 */
#include "family/profiles/system/profile_sync_triggers.h"

#include "family/profiles/cloud/profile_cloud_synchronizers.h"
#include "family/shell/navigation/scene_transitioner.h"
#include "platform/async/task_combinators.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/runtime/application.h"
#include "services/views/spinners/spinner_view.h"

namespace ZevrinFamily::Profiles {

using namespace Zevrin::Profiles;
using Zevrin::Sync::SynchronizationState;

namespace {

/// So that the spinner does not merely flash.
constexpr double leastSpinnerSeconds = 1;

void LogStep(int step) {
    Log::Info("ProfileSyncStorageOnResume.CheckConflicts - {}", step);
}

// A plain coroutine with the session as a value parameter, so its frame owns a copy. A coroutine
// lambda would read its capture from the lambda object, which may be gone after a suspension.
Task<> Reload(SessionPtr session) {
    co_await session->Reload();
}

}  // namespace

ProfileStateCloudSynchronizer& ProfileStateTrigger::stateSynchronizer() const {
    // Casting to a reference throws std::bad_cast if the trigger was given to another kind of
    // synchronizer.
    return dynamic_cast<ProfileStateCloudSynchronizer&>(*synchronizer());
}

SessionPtr ProfileStateTrigger::session() const {
    return sessions_->GetOrCreate(stateSynchronizer().profile);
}

void ProfileSyncStorageOnStateChanged::OnInitialize() {
    stateSynchronizer().stateManager->onCommit.Subscribe(this, [this] { OnCommit().Forget(); });
}

Task<> ProfileSyncStorageOnStateChanged::OnCommit() {
    if (!session()->IsPlaying() || synchronizer()->isSynchronizing()) co_return;
    Log::Info("ProfileSyncStorageOnStateChanged");
    // Being replaced by a later synchronization is no failure.
    const auto run = co_await Settled(synchronizer()->SynchronizeFromCurrentState());
    if (run.failed()) {
        Log::Exception(std::make_exception_ptr(
            Error("ProfileSyncStorageOnStateChanged sync Canceled?", run.error())));
    }
}

void ProfileSyncStorageOnResume::OnInitialize() {
    Application::onFocus.Subscribe(this, &ProfileSyncStorageOnResume::OnFocus);
}

void ProfileSyncStorageOnResume::OnFocus(bool focus) {
    if (!focus) {
        sleepTime_ = Time::realTime();
    } else if (session()->IsPlaying() &&
               Time::realTime() - sleepTime_ > settings_.inactivityTimeBeforeTrigger) {
        CheckConflicts().Forget();
    }
}

// Each call starts a new count. LookForConflict spends one on both its wait and its
// synchronization: after 8 of 20 seconds waiting, 12 remain. SolveConflict takes its own.
CancellationToken ProfileSyncStorageOnResume::StartTimeout() const {
    const CancellationSource timeout;
    timeout.CancelAfter(static_cast<float>(settings_.timeout));
    return timeout.token();
}

bool ProfileSyncStorageOnResume::IsSolvableConflict() const {
    const Zevrin::Sync::Fault fault = synchronizer()->fault();
    Log::Info("IsSolvableConflict: {}", fault ? Errors::Describe(fault->inner()) : "");
    return fault.CauseAs<ProfileStateSynchronizationException>() != nullptr;
}

Task<> ProfileSyncStorageOnResume::CheckConflicts() {
    LogStep(1);
    const double hideAt = Time::realTime() + leastSpinnerSeconds;
    spinnerView_->SetVisible(true, this);

    // Settled keeps an exception as a value, so the spinner is hidden before a failure is rethrown
    // at the end. A check of 0.3 seconds still shows it for a full second.
    const auto check = co_await Settled(LookForConflict());
    if (check.isCancelled()) {
        Log::Info("ProfileSyncStorageOnResume CheckConflicts cancelled\n{}",
                  Errors::Describe(check.error()));
    }
    co_await Until([hideAt] { return Time::realTime() >= hideAt; });
    if (spinnerView_) spinnerView_->SetVisible(false, this);
    if (check.failed()) std::rethrow_exception(check.error());
}

Task<> ProfileSyncStorageOnResume::LookForConflict() {
    // Taken before the waits, so that the later test and the reload concern the same session.
    const SessionPtr child = session();
    const CancellationToken timeout = StartTimeout();
    if (synchronizer()->isSynchronizing()) {
        LogStep(2);
        co_await Until([this] { return !synchronizer() || !synchronizer()->isSynchronizing(); },
                       timeout);
    }
    // A conflict that is already known needs no synchronization to find it. Otherwise one is run,
    // and the fault is read again afterwards.
    if (!IsSolvableConflict()) {
        LogStep(3);
        co_await synchronizer()->SynchronizeFromCurrentState(timeout);
    }

    const bool isSolvable = IsSolvableConflict();
    Log::Info("ProfileSyncStorageOnResume.CheckConflicts - 4\nIsSolvableConflict: {} IsPlaying: {}",
              isSolvable, child->IsPlaying());
    if (isSolvable && child->IsPlaying()) co_await SolveConflict(child);
}

Task<> ProfileSyncStorageOnResume::SolveConflict(SessionPtr session) {
    LogStep(5);
    const PlaySessionPtr playSession = session->playSession();
    playSession->Pause();
    // Because Settled does not throw, Resume follows even when the synchronization fails, and the
    // game is not left paused.
    const auto run = co_await Settled(synchronizer()->SynchronizeFromCurrentState(StartTimeout()));
    playSession->Resume();

    if (run.failed()) {
        Log::Exception(std::make_exception_ptr(
            Error("Unexpected exception: " + Errors::Message(run.error()), run.error())));
    } else if (run.Result() == SynchronizationState::Synchronized) {
        LogStep(6);
        SceneTransitioner::Start([session](CancellationToken, Progress) {
            return Reload(session);
        }).Forget();
    }
}

}  // namespace ZevrinFamily::Profiles
