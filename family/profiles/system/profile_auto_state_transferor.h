#pragma once

#include "family/profiles/cloud/profile_state_manager.h"

namespace ZevrinFamily::Runtime::Profiles {

/// Hands what was played before any child was made to a real child.
class ProfileAutoStateTransferor final {
public:
    /// The default child's other id. Its save is moved if there is none under "auto".
    static constexpr const char* defaultUserId = "default_z_family_user";

    explicit ProfileAutoStateTransferor(Zevrin::Profiles::StateManagerFactory factory)
        : profileStateManagerFactory_(std::move(factory)) {}

    /// A child who is as far on keeps their own save, and the default saves are then kept aside
    /// rather than handed over; once handed over, they are deleted, and a save of the child's that
    /// they replace is kept aside first. Either way they are not found again, unless this throws.
    void TryAutoStateTransfer(const Zevrin::Profiles::ProfilePtr& profile) const;

private:
    Zevrin::Profiles::StateManagerFactory profileStateManagerFactory_;
};

}  // namespace ZevrinFamily::Runtime::Profiles
