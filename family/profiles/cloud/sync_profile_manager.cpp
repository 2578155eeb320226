#include "family/profiles/cloud/sync_profile_manager.h"

#include <algorithm>

#include "platform/async/task_combinators.h"
#include "platform/net/http.h"

namespace Zevrin::Profiles::inline Synchronization {
namespace {

using Sync::Fault;
using Sync::SynchronizationState;

constexpr int notFound = 404;

bool IsAmong(const std::vector<ProfilePtr>& profiles, const IProfile& profile) {
    return std::ranges::count(profiles, profile.id(), &IProfile::id) > 0;
}

bool IsNotFound(const std::exception_ptr& error) {
    const auto* refusal = Errors::Find<HttpError>(error);
    return refusal && refusal->response().status == notFound;
}

/// Starts the work for every child, waits for all, and throws the first failure without an excuse.
Task<> ForEachTogether(std::vector<ProfilePtr> profiles,
                       std::function<Task<ProfilePtr>(ProfilePtr)> work,
                       ISyncProfileManager::Excuse excuse) {
    std::vector<Task<ProfilePtr>> runs;
    for (const ProfilePtr& profile : profiles) runs.push_back(work(profile));
    co_await WhenAllSettled(runs);

    std::exception_ptr first;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const std::exception_ptr error = runs[i].error();
        if (!error || first || (excuse && excuse(profiles[i], error))) continue;
        const Fault fault =
            Fault(error) ? Fault(error) : Fault(SynchronizationState::Faulted, error);
        first = std::make_exception_ptr(ProfileSynchronizationException(profiles[i], fault));
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace

Task<ProfilePtr> ISyncProfileManager::SynchronizedRemove(ProfilePtr profile,
                                                         CancellationToken token) {
    co_await Synchronize(profile, token);
    Remove(profile);
    co_return profile;
}

Task<std::vector<ProfilePtr>> SyncProfileManager::Synchronize(CancellationToken token,
                                                              Excuse catchException) {
    const std::vector<ProfilePtr> listed = co_await service_->GetProfiles(token);

    // The service answers 404 for a child that it has deleted. That must not keep the others from
    // arriving, and since the last run has failed, the child and its save stay.
    std::vector<ProfilePtr> unlisted = profiles();
    std::erase_if(unlisted, [&](const ProfilePtr& held) { return IsAmong(listed, *held); });
    co_await ForEachTogether(
        unlisted, [&](ProfilePtr profile) { return SynchronizedRemove(profile, token); },
        [&](const ProfilePtr& profile, std::exception_ptr error) {
            return IsNotFound(error) || (catchException && catchException(profile, error));
        });

    for (const ProfilePtr& profile : listed) {
        if (!Contains(*profile)) Add(profile);
    }

    std::vector<ProfilePtr> held = profiles();
    std::erase_if(held, [&](const ProfilePtr& profile) { return IsAmong(unlisted, *profile); });
    co_await ForEachTogether(
        held, [&](ProfilePtr profile) { return Synchronize(profile, token); }, catchException);
    co_return listed;
}

Task<ProfilePtr> SyncProfileManager::Synchronize(ProfilePtr profile, CancellationToken token) {
    const auto synchronizer = synchronizerManager_->GetOrCreate(profile);
    if (co_await synchronizer->SynchronizeFromCurrentState(token) ==
        SynchronizationState::Faulted) {
        throw ProfileSynchronizationException(profile, synchronizer->fault());
    }
    co_return profile;
}

Task<ProfilePtr> SyncProfileManager::SynchronizedCreate(std::string nickname,
                                                        CancellationToken token) {
    const ProfilePtr profile = co_await service_->Create(nickname, token);
    // A creation whose first answer was lost is answered with the child made then, whom the
    // account's list may have brought in meanwhile.
    for (const ProfilePtr& held : profiles()) {
        if (held->id() == profile->id()) co_return held;
    }
    TakeInCreated(profile);
    co_return profile;
}

Task<ProfilePtr> SyncProfileManager::SynchronizedDelete(ProfilePtr profile,
                                                        CancellationToken token) {
    if (!Contains(*profile)) throw ArgumentError("Profile " + profile->ToString() + " is unknown");
    co_await service_->Delete(profile, token);
    synchronizerManager_->GetOrCreate(profile);  // Disposing this is what deletes the save.
    Remove(profile);
    co_return profile;
}

void SyncProfileManager::Remove(ProfilePtr profile) {
    // The list goes first, and its keeper has it on the disk before the child's files go: a
    // removal cut short leaves the child listed with their save, or files of theirs that the list
    // lacks, by which it finds them again, or nothing, but never a child listed with no save.
    manager_->Remove(profile);
    synchronizerManager_->Remove(*profile);
}

void SyncProfileManager::Clear() {
    for (const ProfilePtr& profile : std::vector(profiles()))
        synchronizerManager_->Remove(*profile);
    manager_->Clear();
}

}  // namespace Zevrin::Profiles::inline Synchronization
