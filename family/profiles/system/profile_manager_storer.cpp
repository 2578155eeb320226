#include "family/profiles/system/profile_manager_storer.h"

#include "platform/core/log.h"
#include "platform/storage/json.h"
#include "platform/storage/preferences.h"

namespace ZevrinFamily::Profiles {

using Zevrin::Profiles::ProfileManagerState;

std::optional<ProfileManagerState> ProfileManagerStorer::Read(
    const ORVO::Persistence::IDataStorage& storage, const std::string& key) {
    if (!storage.HasKey(key)) return std::nullopt;
    try {
        return ReadJson<ProfileManagerState>(storage.GetString(key, ""));
    } catch (const FormatError& error) {
        Log::Error("The stored list of profiles cannot be read: {}", error.what());
        return std::nullopt;
    }
}

void ProfileManagerStorer::Initialize() {
    if (const auto state = Read(*storage_, storageKey_)) {
        manager_->SetState(*state);
    } else if (recoverChildren_) {
        if (const auto found = recoverChildren_(); !found.profiles.empty()) {
            Log::Warning(
                "The list of children is lost; the {} whose progress is on the device "
                "are listed again",
                found.profiles.size());
            manager_->SetState(found);
        }
    }
    manager_->Subscribe(this, [this](const ProfileManagerState& state) { Save(state); });
}

void ProfileManagerStorer::Save(const ProfileManagerState& state) {
    const std::string text = WriteJson(state);
    if (text == storage_->GetString(storageKey_, "")) return;
    storage_->SetString(storageKey_, text);
    // Without a back end this list is all that leads to the saves, so it must outlast a kill.
    Preferences::Save();
}

}  // namespace ZevrinFamily::Profiles
