#pragma once

namespace Tumo::SaveManagment::v3 {
class Profile;
class ProfileInfo;
class SaveManager;
}  // namespace Tumo::SaveManagment::v3

// The whole game speaks of the current save format, so its main classes need no prefix.
using Tumo::SaveManagment::v3::Profile;
using Tumo::SaveManagment::v3::ProfileInfo;
using Tumo::SaveManagment::v3::SaveManager;
