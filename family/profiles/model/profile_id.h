#pragma once

#include <string>

namespace Zevrin::Profiles {

/// A child's id comes from the back end, and becomes a file's name and a segment of URLs. This
/// gives it back if it is fit for both, and otherwise throws FormatError.
const std::string& CheckedProfileId(const std::string& id);

}  // namespace Zevrin::Profiles
