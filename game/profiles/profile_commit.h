#pragma once

#include "family/profiles/sync/commit.h"
#include "game/save/profile_fwd.h"

/// A child's save as one version of its cloud copy. The metadata carries the few numbers that tell
/// which of two saves is further on, so that neither has to be fetched.
class ProfileCommit final : public Zevrin::Sync::ICommit {
public:
    explicit ProfileCommit(const Profile& save);

    /// A newer format wins, then the later generation, then more stars, then more gold ever earned.
    /// Throws if the remote one lacks any of those.
    Order CompareTo(const ICommit& remote) const override;
};
