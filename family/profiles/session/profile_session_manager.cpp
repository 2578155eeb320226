#include "family/profiles/session/profile_session_manager.h"

#include <algorithm>

namespace Zevrin::Profiles::inline Session {

SessionPtr IProfileSessionManager::GetCurrent() const {
    const auto found = std::ranges::find_if(sessions(), &IProfileSession::IsPlaying);
    return found == sessions().end() ? nullptr : *found;
}

SessionPtr IProfileSessionManager::TryGet(const IProfile& profile) const {
    const auto found = std::ranges::find_if(
        sessions(), [&](const SessionPtr& s) { return *s->profile() == profile; });
    return found == sessions().end() ? nullptr : *found;
}

SessionPtr IProfileSessionManager::GetOrCreate(const ProfilePtr& profile) {
    const SessionPtr session = TryGet(*profile);
    return session ? session : Create(profile);
}

bool IProfileSessionManager::IsPlaying(const IProfile& profile) const {
    const SessionPtr session = TryGet(profile);
    return session && session->IsPlaying();
}

Task<PlaySessionPtr> IProfileSessionManager::Start(ProfilePtr profile) {
    const std::vector<SessionPtr> all = sessions();
    for (const SessionPtr& session : all) co_await session->TearDown();
    co_return co_await GetOrCreate(profile)->Start();
}

ProfileSessionManager::ProfileSessionManager(std::shared_ptr<IProfileManager> profileManager)
    : profileManager_(std::move(profileManager)) {
    profileManager_->onAdded().Subscribe(
        this, [this](const ProfilePtr& profile) { GetOrCreate(profile); });
    profileManager_->onRemoved().Subscribe(
        this, [this](const ProfilePtr& profile) { std::erase(sessions_, TryGet(*profile)); });
}

SessionPtr ProfileSessionManager::Create(const ProfilePtr& profile) {
    if (TryGet(*profile)) throw InvalidOperationError(profile->ToString() + " already added");
    return sessions_.emplace_back(CreateProfileContext(profile));
}

void ProfileSessionManager::Dispose() {
    profileManager_->onAdded().Unsubscribe(this);
    profileManager_->onRemoved().Unsubscribe(this);
    sessions_.clear();
}

}  // namespace Zevrin::Profiles::inline Session
