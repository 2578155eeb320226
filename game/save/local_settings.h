#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "game/save/profile_info.h"

namespace Tumo::SaveManagment::v3 {

/// Remembers which profile was last chosen on this device, as versions before 7 did.
class LocalSettings final {
public:
    /// Read on first use; empty if there is no file. Null, with an error logged, if it is damaged.
    static std::shared_ptr<LocalSettings> localSettings();
    static bool Exists();
    static std::filesystem::path GetLocalSettingsFilePath();
    static void Delete();

    /// Saves.
    void SetCurrentProfileInfo(const std::optional<ProfileInfo>& profileInfo);
    /// Nothing if none was chosen and the device has no profile either.
    std::optional<ProfileInfo> GetCurrentProfileInfoCopy();
    /// Chooses the first profile on the device.
    void RegenerateLocalSettings();

    bool Save() const;
    void Describe(JsonFields& f);

private:
    std::optional<ProfileInfo> currentProfileInfo_;
};

}  // namespace Tumo::SaveManagment::v3
