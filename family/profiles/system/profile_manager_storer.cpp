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
    /// Whether the spare was read for it, as it is when the stored one is missing or cannot be
    /// read.
    bool isSpareRead = false;
};

Stored ReadStored(const ORVO::Persistence::IDataStorage& storage, const std::string& key) {
    const bool isThere = storage.HasKey(key);
    if (isThere) {
        if (auto state = Parse(storage.GetString(key, ""), "stored")) return {std::move(state)};
    }
    // The store's second copy was written with the first, and so holds the same children. Where
    // the first lacks the list, which the game takes out only with everything else, the second
    // may be all that names them.
    Stored stored{ReadSpare(storage, key), true};
    if (stored.list) {
        Log::Warning("The list of profiles is taken from the spare copy, as the stored one {}",
                     isThere ? "cannot be read" : "is missing");
    }
    return stored;
}

std::vector<std::string> IdsOf(const ProfileManagerState& state) {
    std::vector<std::string> ids;
    for (const auto& child : state.profiles) ids.push_back(child->id());
    return ids;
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

struct ProfileManagerStorer::Reading {
    /// Whether a list was stored, in either copy, whether or not it could be read.
    bool isStored = false;
    /// Whether the stored list, or else its spare, could be read.
    bool isReadable = false;
    /// The spare's list, where it could be read and the stored one was read instead.
    std::optional<ProfileManagerState> spare;
    /// Whether the child who plays before any has been made plays on: what they played is here,
    /// and the list as read names no current child that it holds.
    bool defaultChildPlays = false;
};

void ProfileManagerStorer::Initialize() {
    const Stored stored = ReadStored(*storage_, storageKey_);
    if (stored.list) {
        laterEntries_ = stored.list->laterEntries;
        laterMembers_ = stored.list->later;
    }
    ProfileManagerState state = stored.list.value_or(ProfileManagerState());
    Reading read{.isStored = storage_->HasKey(storageKey_) ||
                             storage_->GetSpareString(storageKey_).has_value(),
                 .isReadable = stored.list.has_value()};
    if (!stored.isSpareRead) read.spare = ReadSpare(*storage_, storageKey_);
    read.defaultChildPlays =
        savedChildren_ && !IsListed(state, state.current) && savedChildren_->DefaultChildHasSave();
    const bool lostWereListed = ListTheLost(state, read);
    const bool currentWasChosen = ChooseCurrent(state, read, lostWereListed);
    if (lostWereListed || currentWasChosen || stored.list) manager_->SetState(state);
    manager_->Subscribe(this, [this](const ProfileManagerState& state) { Save(state); });
}

bool ProfileManagerStorer::ListTheLost(ProfileManagerState& state, const Reading& read) const {
    if (!savedChildren_) return false;
    std::vector<std::string> lost = savedChildren_->Ids();
    std::erase_if(lost, [&](const std::string& id) { return IsListed(state, id); });
    if (lost.empty()) return false;

    const std::size_t listed = state.profiles.size();
    if (read.spare) TakeFromSpare(*read.spare, lost, state);
    const std::size_t fromSpare = state.profiles.size() - listed;
    std::erase_if(lost, [&](const std::string& id) { return IsListed(state, id); });
    // Beside the child who plays before any has been made, a list that can be read, as a new
    // family's empty one, has lost nobody: the saves that it does not name are no child's of this
    // family, such as one brought from elsewhere. Only where no list can be read at all are they
    // taken for children, lest a family's be hidden.
    if (!lost.empty() && !(read.defaultChildPlays && read.isReadable)) {
        const auto found = savedChildren_->Find(lost, IdsOf(state), read.isReadable);
        for (const auto& child : found) {
            if (!IsListed(state, child->id())) state.profiles.push_back(child);
        }
        if (state.profiles.size() > listed + fromSpare) {
            savedChildren_->TellListedAgain(state.profiles.size() - listed - fromSpare,
                                            read.isStored);
        }
    }
    if (state.profiles.size() == listed) return false;

    Log::Warning(
        "The list of children lacked {} whose progress is on the device: {} from the spare copy, "
        "and {} listed again by their saves",
        state.profiles.size() - listed, fromSpare, state.profiles.size() - listed - fromSpare);
    return true;
}

bool ProfileManagerStorer::ChooseCurrent(ProfileManagerState& state, const Reading& read,
                                         bool lostWereListed) const {
    // A current child whom the list had lost has been listed again.
    if (IsListed(state, state.current) || state.profiles.empty()) return false;
    std::string chosen;
    if (read.spare && IsListed(state, read.spare->current)) {
        chosen = read.spare->current;
    } else if (read.defaultChildPlays) {
        return false;  // Nothing that was found takes their place.
    } else if (state.current.empty() && !lostWereListed) {
        // A family that has chosen nobody, as a new one, or one whose children the account has
        // brought. But a lone child with a save here, where nothing was played without a child, is
        // a first child whom the hand-over of what was played had listed and not yet made current.
        if (state.profiles.size() != 1 || !savedChildren_) return false;
        chosen = savedChildren_->WrittenLast(IdsOf(state));
        if (chosen.empty()) return false;
    } else {
        const std::vector<std::string> ids = IdsOf(state);
        // Saving follows play, so the newest save is of the child who played last.
        chosen = savedChildren_ ? savedChildren_->WrittenLast(ids) : "";
        if (chosen.empty()) chosen = ids.front();
    }
    // Nothing of a child's was lost, so the parent need not hear of it. The current id itself may
    // be any text, and is not logged.
    Log::Warning("The list's current child is none of those that it lists: {} plays on", chosen);
    state.current = chosen;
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
