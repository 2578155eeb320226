#include "family/profiles/system/profile_manager_storer.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/storage/json.h"
#include "platform/storage/preferences.h"

namespace ZevrinFamily::Profiles {

using Zevrin::Profiles::Profile;
using Zevrin::Profiles::ProfileManagerState;

namespace {

std::optional<ProfileManagerState> Parse(const std::string& text, std::string_view where) {
    try {
        return ReadJson<ProfileManagerState>(text, {.rejectRepeatedKeys = true, .strict = true});
    } catch (const FormatError& error) {
        Log::Error("The {} list of profiles cannot be read: {}", where, error.what());
        return std::nullopt;
    }
}

std::optional<ProfileManagerState> ReadSpare(const ORVO::Persistence::IDataStorage& storage,
                                             const std::string& key) {
    const auto spare = storage.GetSpareString(key);
    return spare ? Parse(*spare, "spare") : std::nullopt;
}

/// The stored list, or else the spare's, if either can be read.
struct Stored {
    std::optional<ProfileManagerState> list;
    /// Whether the spare was read for it, as it is when the stored one cannot be.
    bool isSpareRead = false;
};

Stored ReadStored(const ORVO::Persistence::IDataStorage& storage, const std::string& key) {
    if (!storage.HasKey(key)) return {};
    if (auto state = Parse(storage.GetString(key, ""), "stored")) return {std::move(state)};
    // The store's second copy was written with the first, and so holds the same children.
    Stored stored{ReadSpare(storage, key), true};
    if (stored.list) Log::Warning("The list of profiles is taken from the spare copy");
    return stored;
}

bool IsListed(const ProfileManagerState& state, std::string_view id) {
    return std::ranges::find(state.profiles, id, &Profile::id) != state.profiles.end();
}

/// Puts into the list those of the lost whom the spare names, each after the child whom the spare
/// names before them, so that the family finds them in their places.
void TakeFromSpare(const ProfileManagerState& spare, const std::vector<std::string>& lost,
                   ProfileManagerState& state) {
    auto at = state.profiles.begin();
    for (const auto& child : spare.profiles) {
        const auto listed = std::ranges::find(state.profiles, child->id(), &Profile::id);
        if (listed != state.profiles.end()) {
            at = listed + 1;
        } else if (std::ranges::find(lost, child->id()) != lost.end()) {
            at = state.profiles.insert(at, child) + 1;
        }
    }
}

}  // namespace

std::optional<ProfileManagerState> ProfileManagerStorer::Read(
    const ORVO::Persistence::IDataStorage& storage, const std::string& key) {
    return ReadStored(storage, key).list;
}

void ProfileManagerStorer::Initialize() {
    const Stored stored = ReadStored(*storage_, storageKey_);
    if (stored.list) {
        laterEntries_ = stored.list->laterEntries;
        laterMembers_ = stored.list->later;
    }
    ProfileManagerState state = stored.list.value_or(ProfileManagerState());
    if (ListTheLost(state, stored.isSpareRead) || stored.list) manager_->SetState(state);
    manager_->Subscribe(this, [this](const ProfileManagerState& state) { Save(state); });
}

bool ProfileManagerStorer::ListTheLost(ProfileManagerState& state, bool isSpareRead) const {
    if (!savedChildren_) return false;
    std::vector<std::string> lost = savedChildren_->Ids();
    std::erase_if(lost, [&](const std::string& id) { return IsListed(state, id); });
    if (lost.empty()) return false;

    const std::size_t listed = state.profiles.size();
    const auto spare = isSpareRead ? std::nullopt : ReadSpare(*storage_, storageKey_);
    if (spare) TakeFromSpare(*spare, lost, state);
    const std::size_t fromSpare = state.profiles.size() - listed;
    std::erase_if(lost, [&](const std::string& id) { return IsListed(state, id); });
    const ProfileManagerState found =
        lost.empty() ? ProfileManagerState() : savedChildren_->ListAgain(lost);
    for (const auto& child : found.profiles) {
        if (!IsListed(state, child->id())) state.profiles.push_back(child);
    }
    if (state.profiles.size() == listed) return false;

    Log::Warning(
        "The list of children lacked {} whose progress is on the device: {} from the spare copy, "
        "and {} listed again by their saves",
        state.profiles.size() - listed, fromSpare, state.profiles.size() - listed - fromSpare);
    // A current child whom the list had lost is listed again; else the spare's plays on, or the
    // one who played last.
    if (!IsListed(state, state.current)) {
        if (spare && IsListed(state, spare->current)) {
            state.current = spare->current;
        } else if (IsListed(state, found.current)) {
            state.current = found.current;
        }
    }
    return true;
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
