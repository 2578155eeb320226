/*
 * Answers profile requests from a list in memory. Each request first waits out the delay under its
 * token and only then looks at the list, so it sees what other requests did meanwhile.
 */
#include "family/profiles/model/profile_service_stub.h"

#include <algorithm>

namespace Zevrin::Profiles {

std::shared_ptr<Profile> ProfileServiceStub::Held(const std::string& id) const {
    const auto found = std::ranges::find(profiles, id, &Profile::id);
    if (found == profiles.end()) throw ArgumentError("This should be a status code");
    return *found;
}

Task<ProfilePtr> ProfileServiceStub::Create(std::string nickname, CancellationToken token) {
    co_await Seconds(delay, token);
    // With "0" and "2" held and a counter of 0, the size lifts it to 2, which is held, so the new
    // child gets "3".
    nextId_ = std::max(nextId_, profiles.size());
    while (std::ranges::count(profiles, std::to_string(nextId_), &Profile::id) > 0) ++nextId_;
    co_return profiles.emplace_back(std::make_shared<Profile>(std::to_string(nextId_++), nickname));
}

Task<ProfilePtr> ProfileServiceStub::Delete(ProfilePtr profile, CancellationToken token) {
    co_await Seconds(delay, token);
    // The child is matched by id, so a copy from GetProfiles will do. An unknown id throws before
    // anything is erased.
    std::erase(profiles, Held(profile->id()));
    co_return profile;
}

Task<ProfilePtr> ProfileServiceStub::Update(ProfilePtr profile, CancellationToken token) {
    co_await Seconds(delay, token);
    Held(profile->id())->nickname = profile->nickname;
    co_return profile;
}

Task<ProfilePtr> ProfileServiceStub::Get(std::string id, CancellationToken token) {
    co_await Seconds(delay, token);
    co_return Held(id);
}

Task<std::vector<ProfilePtr>> ProfileServiceStub::GetProfiles(CancellationToken token) {
    co_await Seconds(delay, token);
    std::vector<ProfilePtr> copies;
    for (const auto& profile : profiles)
        copies.push_back(std::make_shared<Profile>(profile->id(), profile->nickname));
    co_return copies;
}

}  // namespace Zevrin::Profiles
