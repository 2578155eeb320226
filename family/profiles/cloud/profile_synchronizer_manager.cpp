/*
 * Makes a synchronizer the first time a child needs one, then hands out that same one by profile
 * id until Remove takes it out.
 */
#include "family/profiles/cloud/profile_synchronizer_manager.h"

namespace Zevrin::Profiles::inline Synchronization {

Sync::SynchronizerPtr ProfileSynchronizerManager::TryGet(const IProfile& profile) const {
    const auto found = map_.find(profile.id());
    return found == map_.end() ? nullptr : found->second;
}

Sync::SynchronizerPtr ProfileSynchronizerManager::Create(const ProfilePtr& profile) {
    if (TryGet(*profile)) throw ProfileException(*profile, "{0} synchronizer already created");
    // The factory runs before the map is touched, so if it throws, no null entry is left behind.
    return map_[profile->id()] = factory_(profile);
}

Sync::SynchronizerPtr ProfileSynchronizerManager::GetOrCreate(const ProfilePtr& profile) {
    const auto synchronizer = TryGet(*profile);
    return synchronizer ? synchronizer : Create(profile);
}

bool ProfileSynchronizerManager::Remove(const IProfile& profile) {
    // Out of the map before Dispose, so TryGet can no longer hand it out.
    const auto entry = map_.extract(profile.id());
    if (entry) entry.mapped()->Dispose();
    return !entry.empty();
}

}  // namespace Zevrin::Profiles::inline Synchronization
