/*
 * Keeps the chosen profile in one shared object, backed by a JSON file. The first call of
 * localSettings() reads the file and later calls return the same object. Choosing a profile saves
 * at once, and asking for one when none is set falls back to a profile on disk.
 */
#include "game/save/local_settings.h"

#include "game/foundation/development_log.h"
#include "game/save/file_operations.h"
#include "game/save/save_manager.h"
#include "platform/core/static.h"
#include "platform/storage/json.h"

namespace Tumo::SaveManagment::v3 {
namespace {

// Null until a load succeeds, and again after Delete.
Static<std::shared_ptr<LocalSettings>> loaded;

}  // namespace

std::shared_ptr<LocalSettings> LocalSettings::localSettings() {
    if (*loaded) return *loaded;
    LogInDevelopment("Loading LocalSettings!");
    if (!Exists()) return *loaded = std::make_shared<LocalSettings>();
    try {
        *loaded = std::make_shared<LocalSettings>(
            ReadJson<LocalSettings>(FileOperations::ReadAllText(GetLocalSettingsFilePath())));
    } catch (const FormatError& error) {
        // Nothing is cached here, so the next call reads the file again.
        Log::Error("Error: LocalSettings Could Not Load! {}", error.what());
    }
    return *loaded;
}

bool LocalSettings::Exists() {
    return FileOperations::Exists(GetLocalSettingsFilePath());
}

std::filesystem::path LocalSettings::GetLocalSettingsFilePath() {
    return SaveManager::GetSavePath() / "settings.local";
}

void LocalSettings::Delete() {
    if (!Exists()) return;
    FileOperations::Delete(GetLocalSettingsFilePath());
    // Makes the next localSettings() start afresh. Whoever still holds the old pointer keeps the
    // old object, and saving it would write the file again.
    loaded->reset();
    Log::Info("<color=red>Localsettings deleted!</color>");
}

void LocalSettings::SetCurrentProfileInfo(const std::optional<ProfileInfo>& profileInfo) {
    // The earlier choice stays, and nothing is written.
    if (!profileInfo) return Log::Error("profileInfo set to null!");
    currentProfileInfo_ = profileInfo;
    Save();
}

std::optional<ProfileInfo> LocalSettings::GetCurrentProfileInfoCopy() {
    // Without a profile on disk the choice stays empty, so the next call searches again.
    if (!currentProfileInfo_) RegenerateLocalSettings();
    return currentProfileInfo_;
}

void LocalSettings::RegenerateLocalSettings() {
    Log::Info("<color=green>Localsettings Regenerated!</color>");
    const auto profiles = SaveManager::GetProfilesOnDisk();
    if (!profiles.empty()) SetCurrentProfileInfo(profiles.begin()->second);
}

bool LocalSettings::Save() const {
    const auto path = GetLocalSettingsFilePath();
    LogInDevelopment("<color=cyan>Saving: local settings to path: " + path.string() + "</color>");
    return FileOperations::WriteAllBytes(path, WriteJson(*this, {.indented = true}));
}

void LocalSettings::Describe(JsonFields& f) {
    f("_currentProfileInfo", currentProfileInfo_);
}

}  // namespace Tumo::SaveManagment::v3
