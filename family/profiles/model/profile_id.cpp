/*
 * Checks that an id can stand alone as one path segment.
 */
#include "family/profiles/model/profile_id.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/text/unicode.h"

namespace Zevrin::Profiles {

const std::string& CheckedProfileId(const std::string& id) {
    // Only the whole names "." and ".." are refused for their dots; "a..b" passes.
    if (id.empty() || id == "." || id == ".." || id.find_first_of("/\\?#") != std::string::npos ||
        std::ranges::any_of(Unicode::Decode(id), Unicode::IsControl)) {
        throw FormatError("A profile's id must be a plain name");
    }
    return id;
}

}  // namespace Zevrin::Profiles
