#pragma once

#include <string_view>

#include "family/profiles/model/profile.h"
#include "family/profiles/system/profile_auto_state_transferor.h"

/// The saves of the child who plays before a parent has made any child, under the ids that this
/// version and older ones gave them. They are nobody's of the family: never listed as a child, and
/// never played as one.
class DefaultSaves final {
public:
    /// What a profile made without arguments is called, and so the child who plays first.
    static constexpr std::string_view autoId = Zevrin::Profiles::Profile::DefaultId;
    /// The default profile's second id.
    static constexpr std::string_view defaultUserId =
        ZevrinFamily::Runtime::Profiles::ProfileAutoStateTransferor::defaultUserId;
    /// Older versions gave the default user's saves ids with this anywhere in them.
    static constexpr std::string_view OLD_DEFAULT_ZEVRIN_FAMILY_USER_ID_PREFIX =
        "default_z_family_user_";

    /// Whether an older version wrote it for the default user.
    static bool IsOldDefaultUsers(std::string_view fileId) {
        return fileId.find(OLD_DEFAULT_ZEVRIN_FAMILY_USER_ID_PREFIX) != std::string_view::npos;
    }
    static bool IsNobodys(std::string_view fileId) {
        return fileId == autoId || fileId == defaultUserId || IsOldDefaultUsers(fileId);
    }
};
