#pragma once

#include <memory>
#include <vector>

#include "family/profiles/model/profile_manager.h"
#include "family/profiles/session/profile_session.h"

namespace Zevrin::Profiles::inline Session {

/// Keeps a session for each child that needs one. Make one with std::make_shared.
class IProfileSessionManager : public Object {
public:
    virtual const std::vector<SessionPtr>& sessions() const = 0;
    /// Throws InvalidOperationError if the child has one already.
    virtual SessionPtr Create(const ProfilePtr& profile) = 0;
    /// Forgets every session without tearing any down.
    virtual void Dispose() = 0;

    /// The one that is playing, or null.
    SessionPtr GetCurrent() const;
    /// The child's, or null.
    SessionPtr TryGet(const IProfile& profile) const;
    SessionPtr GetOrCreate(const ProfilePtr& profile);
    bool IsPlaying(const IProfile& profile) const;

    /// Tears every session down, one after another, and then starts this child's.
    Task<PlaySessionPtr> Start(ProfilePtr profile);
    Task<PlaySessionPtr> Quit(const ProfilePtr& profile) { return GetOrCreate(profile)->Quit(); }
};

/// Follows a profile manager: a child who is added gets a session, and one who is removed loses it.
/// Children who were there before get theirs when it is first asked for.
class ProfileSessionManager : public IProfileSessionManager {
public:
    const std::vector<SessionPtr>& sessions() const final { return sessions_; }
    SessionPtr Create(const ProfilePtr& profile) final;
    void Dispose() final;

protected:
    explicit ProfileSessionManager(std::shared_ptr<IProfileManager> profileManager);

    virtual SessionPtr CreateProfileContext(const ProfilePtr& profile) = 0;

private:
    std::shared_ptr<IProfileManager> profileManager_;
    std::vector<SessionPtr> sessions_;
};

}  // namespace Zevrin::Profiles::inline Session
