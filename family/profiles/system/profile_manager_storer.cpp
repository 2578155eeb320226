#include "family/profiles/system/profile_manager_storer.h"

#include "platform/core/log.h"
#include "platform/storage/json.h"
#include "platform/storage/preferences.h"

namespace ZevrinFamily::Profiles {

using Zevrin::Profiles::ProfileManagerState;

namespace {

std::optional<ProfileManagerState> Parse(const std::string& text, std::string_view where) {
    try {
        return ReadJson<ProfileManagerState>(text, {.strict = true});
    } catch (const FormatError& error) {
        Log::Error("The {} list of profiles cannot be read: {}", where, error.what());
        return std::nullopt;
    }
}

}  // namespace

std::optional<ProfileManagerState> ProfileManagerStorer::Read(
    const ORVO::Persistence::IDataStorage& storage, const std::string& key) {
    if (!storage.HasKey(key)) return std::nullopt;
    if (auto state = Parse(storage.GetString(key, ""), "stored")) return state;
    // The store's second copy was written with the first, and so holds the same children.
    const auto spare = storage.GetSpareString(key);
    if (!spare) return std::nullopt;
    auto state = Parse(*spare, "spare");
    if (state) Log::Warning("The list of profiles is taken from the spare copy");
    return state;
}

void ProfileManagerStorer::Initialize() {
    if (const auto state = Read(*storage_, storageKey_)) {
        laterEntries_ = state->laterEntries;
        laterMembers_ = state->later;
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

void ProfileManagerStorer::Save(const ProfileManagerState& snapshot) {
    // A list that was there when it was read is gone only when all data was cleared, and what a
    // later version kept beside the children goes with it.
    if (!storage_->HasKey(storageKey_)) {
        laterEntries_.clear();
        laterMembers_ = {};
    }
    ProfileManagerState state = snapshot;
    state.laterEntries = laterEntries_;
    state.later = laterMembers_;
    const std::string text = WriteJson(state);
    if (text == storage_->GetString(storageKey_, "")) return;
    storage_->SetString(storageKey_, text);
    // Without a back end this list is all that leads to the saves, so it must outlast a kill.
    Preferences::Save();
}

}  // namespace ZevrinFamily::Profiles
