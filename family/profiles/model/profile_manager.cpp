/*
 * Keeps the ordered list of children, and reads and writes the snapshot of it that is stored. A
 * change is checked first, then made, and only then announced: the particular event comes before
 * onChanged, which carries a fresh snapshot. The current child is held as an id and looked up in
 * the list when asked for, so an id that is not listed simply gives null.
 */
#include "family/profiles/model/profile_manager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "platform/storage/json.h"

namespace Zevrin::Profiles {
namespace {

constexpr int leastGrownCapacity = 4;

/// An object that holds none of a child's members is no damaged child: a later version may list
/// something else beside the children.
bool IsOfALaterShape(const Json& entry) {
    // An empty object is not let through here, so it is read as a child and refused for its
    // missing members. So is one that holds only a nickname.
    return entry.is_object() && !entry.empty() &&
           std::ranges::none_of(std::initializer_list<const char*>{"id", "nickname", "data"},
                                [&](const char* name) { return entry.contains(name); });
}

}  // namespace

void ProfileManagerState::Describe(JsonFields& f) {
    if (!f.isReading()) {
        f.WrittenOnly("profiles", [&] {
            Json entries = Json::array();
            for (const auto& profile : profiles) entries.push_back(ToJson(*profile));
            for (const auto& entry : laterEntries) entries.push_back(*entry);
            return entries;
        });
        f("current", current);
        f("capacity", capacity);
        return;
    }
    for (const char* name : {"profiles", "current", "capacity"}) {
        // A strict reading refuses one that is absent, but a text or a list of any values could be
        // null.
        if (f.TakeIfNull(name)) f.Fail(name, "is null");
    }
    Json entries;
    f("profiles", entries);
    if (!entries.is_array()) f.Fail("profiles", "is no list");
    for (std::size_t i = 0; i < entries.size(); i++) {
        const Json& entry = entries[i];
        if (IsOfALaterShape(entry)) {
            laterEntries.push_back(std::make_shared<const Json>(entry));
            continue;
        }
        if (!entry.is_object()) f.Fail("profiles", fmt::format("entry {} is no child", i));
        std::shared_ptr<Profile> profile;
        // The error is caught to add the entry's index. The code below relies on Fail not
        // returning, since the profile would still be null.
        try {
            profile = FromJson<std::shared_ptr<Profile>>(entry, {.strict = true});
        } catch (const FormatError& error) {
            f.Fail("profiles", fmt::format("entry {}: {}", i, error.what()));
        }
        if (std::ranges::find(profiles, profile->id(), &Profile::id) != profiles.end())
            f.Fail("profiles", fmt::format("entry {} lists a child again", i));
        profiles.push_back(std::move(profile));
    }
    // This id is not compared with the list. If it names no listed child, there is no current one.
    f("current", current);
    f("capacity", capacity);
}

ProfilePtr IProfileManager::Get(std::string_view id) const {
    const auto found = std::ranges::find(profiles(), id, &IProfile::id);
    return found == profiles().end() ? nullptr : *found;
}

SubscriptionId IProfileManager::Subscribe(
    Ref<Object> owner, std::function<void(const ProfileManagerState&)> observer) {
    // The observer is copied and not moved, because it is called again on the next line.
    const SubscriptionId subscription = onChanged().Subscribe(std::move(owner), observer);
    observer(GetState());
    return subscription;
}

void ProfileManager::SetCurrent(const ProfilePtr& profile) {
    if (!Contains(*profile)) throw ProfileException(*profile, "{0} not added");
    // The exchange gives the previous id, so choosing the current child again raises nothing.
    if (std::exchange(current_, profile->id()) == profile->id()) return;
    onSelected_.Raise(profile);
    onChanged_.Raise(GetState());
}

void ProfileManager::CheckAddable(const IProfile& profile) const {
    // Capacity is tested first, so a full list reports that even for a child it already holds.
    if (count() >= capacity_)
        throw ProfileException(profile, "{0} would provoke an excess of capacity");
    if (Contains(profile)) throw ProfileException(profile, "{0} has already been added");
}

void ProfileManager::Add(ProfilePtr profile) {
    CheckAddable(*profile);
    profiles_.push_back(profile);
    onAdded_.Raise(profile);
    onChanged_.Raise(GetState());
}

void ProfileManager::AddAsCurrent(ProfilePtr profile) {
    CheckAddable(*profile);
    profiles_.push_back(profile);
    // Both members are changed before any event, so an observer of onAdded already finds the child
    // current. This is false if the id was still current from before the child's removal.
    const bool isSelected = std::exchange(current_, profile->id()) != profile->id();
    onAdded_.Raise(profile);
    if (isSelected) onSelected_.Raise(profile);
    onChanged_.Raise(GetState());
}

// The pointer is taken by value, since a reference into the list would not survive the erasure.
// The current id stays: adding the same child again makes them current without onSelected.
void ProfileManager::Remove(ProfilePtr profile) {
    const auto held = std::ranges::find(profiles_, profile->id(), &IProfile::id);
    if (held == profiles_.end()) throw ProfileException(*profile, "{0} has not been added");
    profiles_.erase(held);
    onRemoved_.Raise(profile);
    onChanged_.Raise(GetState());
}

void ProfileManager::Clear() {
    profiles_.clear();
    // Unlike after Remove, a child who is added again is not current.
    current_.clear();
    onChanged_.Raise(GetState());
}

// The children are shared with the given state, not copied, and its capacity is ignored. For 13
// children a capacity of 6 grows to 12 and then 24; from 0 it goes 4, 8, 16.
void ProfileManager::SetState(const ProfileManagerState& state) {
    profiles_.assign(state.profiles.begin(), state.profiles.end());
    current_ = state.current;
    while (capacity_ < count()) capacity_ = capacity_ > 0 ? 2 * capacity_ : leastGrownCapacity;
}

ProfileManagerState ProfileManager::GetState() const {
    ProfileManagerState state{.current = current_};
    for (const ProfilePtr& profile : profiles_) {
        // A new object keeps the snapshot's nickname as it is when the child is renamed later. The
        // metadata list is copied, but its entries are shared.
        state.profiles.push_back(std::make_shared<Profile>(profile->id(), profile->nickname));
        state.profiles.back()->metadata = profile->metadata;
        // What a later version stored with the child is kept for it.
        if (const auto* stored = dynamic_cast<const Profile*>(profile.get()))
            state.profiles.back()->later = stored->later;
    }
    return state;
}

}  // namespace Zevrin::Profiles
