#pragma once

namespace ZevrinFamily::Profiles {
struct ProfileSystemSettings;
}

/// The game's ProfileSystemInstaller, with its commands in place.
inline constexpr const char* profileSystemInstallerPath = "Profiles/TumoProfileSystemInstaller";
/// The CommandAsset that erases every save. Only a parent's request may run it.
inline constexpr const char* clearGameDataCommandPath = "Profiles/ClearGameData";

void AddProfilesResources(const ZevrinFamily::Profiles::ProfileSystemSettings& settings);
