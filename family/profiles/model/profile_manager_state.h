#pragma once

#include <memory>
#include <string>
#include <vector>

#include "family/profiles/model/profile.h"

namespace Zevrin::Profiles::inline Storage {

/// A snapshot of a profile manager, as it is stored between runs.
struct ProfileManagerState {
    std::vector<std::shared_ptr<Profile>> profiles;
    /// The id of the current child, or empty.
    std::string current;
    /// Stored, but always 0.
    int capacity = 0;

    void Describe(JsonFields& f);
};

struct ProfileManagerStorer {
    /// Where the snapshot is stored unless an installer names another key.
    static constexpr const char* storageKey = "profileManagerState";
};

}  // namespace Zevrin::Profiles::inline Storage
