#pragma once

#include <map>
#include <string>

#include "family/profiles/model/profile.h"
#include "family/profiles/sync/synchronizer.h"

namespace Zevrin::Profiles::inline Synchronization {

using ProfileSynchronizerFactory = Sync::IFactory<Sync::SynchronizerPtr, const ProfilePtr&>;

/// Keeps one synchronizer for each child that has been synchronized.
class ProfileSynchronizerManager final {
public:
    explicit ProfileSynchronizerManager(ProfileSynchronizerFactory factory)
        : factory_(std::move(factory)) {}

    /// Null if the child has none.
    Sync::SynchronizerPtr TryGet(const IProfile& profile) const;
    /// Throws ProfileException if the child has one already.
    Sync::SynchronizerPtr Create(const ProfilePtr& profile);
    Sync::SynchronizerPtr GetOrCreate(const ProfilePtr& profile);
    /// Disposes the child's synchronizer, which deletes the child's save. False if there is none.
    bool Remove(const IProfile& profile);

private:
    ProfileSynchronizerFactory factory_;
    std::map<std::string, Sync::SynchronizerPtr> map_;
};

}  // namespace Zevrin::Profiles::inline Synchronization
