#include "family/profiles/system/profile_auto_state_transferor.h"

#include "platform/core/log.h"

namespace ZevrinFamily::Runtime::Profiles {

using namespace Zevrin::Profiles;
using namespace Zevrin::Sync;

void ProfileAutoStateTransferor::TryAutoStateTransfer(const ProfilePtr& profile) const {
    Log::Info("TryAutoStateTransfer: {}", profile->id());
    if (profile->id() == defaultUserId || profile->id() == Profile::DefaultId) return;

    // These three end with this call, however it ends, and their subscriptions with them.
    const auto defaultManager =
        profileStateManagerFactory_(std::make_shared<Profile>(defaultUserId));
    const auto autoManager = profileStateManagerFactory_(std::make_shared<Profile>());
    const auto targetManager = profileStateManagerFactory_(profile);

    const CommitPtr autoState = autoManager->GetState();
    const CommitPtr defaultState = defaultManager->GetState();
    const CommitPtr source = autoState ? autoState : defaultState;
    if (!source) return;

    const CommitPtr target = targetManager->GetState();
    if (!target || target->CompareTo(*source) == ICommit::Order::RemoteIsNewer) {
        // What the child had played is theirs, and may be all there is of it.
        if (target) targetManager->KeepCopyAside("Replaced by the auto/default profile.");
        targetManager->SetState(source);
        Log::Info("Progression from auto/default profile transferred to profile {}",
                  profile->ToString());
        if (autoState) autoManager->SetState(nullptr);
        if (defaultState) defaultManager->SetState(nullptr);
        return;
    }
    // The child is as far on, but what was played without them is a child's play all the same,
    // and may be another child's: it is kept, though never again found as a save.
    Log::Info("Profile {} is as far on as the auto/default profile, which is kept aside",
              profile->ToString());
    const std::string reason = "Not transferred to " + profile->id() + ", which is as far on.";
    if (autoState) autoManager->KeepAside(reason);
    if (defaultState) defaultManager->KeepAside(reason);
}

}  // namespace ZevrinFamily::Runtime::Profiles
