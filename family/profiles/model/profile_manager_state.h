#pragma once

#include <memory>
#include <string>
#include <vector>

#include "family/profiles/model/profile.h"

namespace Zevrin::Profiles::inline Storage {

/// A snapshot of a profile manager, as it is stored between runs.
///
/// It is read as strictly as a save, for it is all that leads to the children's saves: a member
/// that is missing, null or of another kind is damage, and so is an entry of the list that is no
/// child, or a child listed twice. An entry that holds none of a child's members is taken for one
/// that a later version wrote, and is kept for it, as are members that this version does not know.
struct ProfileManagerState {
    std::vector<std::shared_ptr<Profile>> profiles;
    /// The id of the current child, or empty.
    std::string current;
    /// Stored, but always 0.
    int capacity = 0;
    /// Entries of the list that a later version wrote, written again after the children.
    std::vector<std::shared_ptr<const Json>> laterEntries;
    LaterMembers later;

    void Describe(JsonFields& f);
};

struct ProfileManagerStorer {
    /// Where the snapshot is stored unless an installer names another key.
    static constexpr const char* storageKey = "profileManagerState";
};

}  // namespace Zevrin::Profiles::inline Storage
