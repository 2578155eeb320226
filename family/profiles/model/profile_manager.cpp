#include "family/profiles/model/profile_manager.h"

#include <algorithm>

#include "platform/storage/json.h"

namespace Zevrin::Profiles {
namespace {

constexpr int leastGrownCapacity = 4;

}  // namespace

void ProfileManagerState::Describe(JsonFields& f) {
    f("profiles", profiles);
    f("current", current);
    f("capacity", capacity);
    if (f.isReading()) std::erase(profiles, nullptr);
}

ProfilePtr IProfileManager::Get(std::string_view id) const {
    const auto found = std::ranges::find(profiles(), id, &IProfile::id);
    return found == profiles().end() ? nullptr : *found;
}

SubscriptionId IProfileManager::Subscribe(
    Ref<Object> owner, std::function<void(const ProfileManagerState&)> observer) {
    const SubscriptionId subscription = onChanged().Subscribe(std::move(owner), observer);
    observer(GetState());
    return subscription;
}

void ProfileManager::SetCurrent(const ProfilePtr& profile) {
    if (!Contains(*profile)) throw ProfileException(*profile, "{0} not added");
    if (std::exchange(current_, profile->id()) == profile->id()) return;
    onSelected_.Raise(profile);
    onChanged_.Raise(GetState());
}

void ProfileManager::Add(ProfilePtr profile) {
    if (count() >= capacity_)
        throw ProfileException(*profile, "{0} would provoke an excess of capacity");
    if (Contains(*profile)) throw ProfileException(*profile, "{0} has already been added");
    profiles_.push_back(profile);
    onAdded_.Raise(profile);
    onChanged_.Raise(GetState());
}

void ProfileManager::Remove(ProfilePtr profile) {
    const auto held = std::ranges::find(profiles_, profile->id(), &IProfile::id);
    if (held == profiles_.end()) throw ProfileException(*profile, "{0} has not been added");
    profiles_.erase(held);
    onRemoved_.Raise(profile);
    onChanged_.Raise(GetState());
}

void ProfileManager::Clear() {
    profiles_.clear();
    current_.clear();
    onChanged_.Raise(GetState());
}

void ProfileManager::SetState(const ProfileManagerState& state) {
    profiles_.assign(state.profiles.begin(), state.profiles.end());
    current_ = state.current;
    while (capacity_ < count()) capacity_ = capacity_ > 0 ? 2 * capacity_ : leastGrownCapacity;
}

ProfileManagerState ProfileManager::GetState() const {
    ProfileManagerState state{.current = current_};
    for (const ProfilePtr& profile : profiles_) {
        state.profiles.push_back(std::make_shared<Profile>(profile->id(), profile->nickname));
        state.profiles.back()->metadata = profile->metadata;
    }
    return state;
}

}  // namespace Zevrin::Profiles
