#pragma once

#include "family/profiles/model/profile_service.h"

namespace Zevrin::Profiles::inline Service {

/// The profile service without a back end: a list in memory, which answers after a delay in game
/// time. Make it with std::make_shared.
class ProfileServiceStub final : public Object, public IProfileService {
public:
    ProfileServiceStub(std::vector<std::shared_ptr<Profile>> profiles, float delay)
        : profiles(std::move(profiles)), delay(delay) {}

    /// Ids count up from 0, passing over any that is held or has been given out.
    Task<ProfilePtr> Create(std::string nickname, CancellationToken token) override;
    Task<ProfilePtr> Delete(ProfilePtr profile, CancellationToken token) override;
    Task<ProfilePtr> Update(ProfilePtr profile, CancellationToken token) override;
    Task<ProfilePtr> Get(std::string id, CancellationToken token) override;
    Task<std::vector<ProfilePtr>> GetProfiles(CancellationToken token) override;

    std::vector<std::shared_ptr<Profile>> profiles;
    float delay;

private:
    std::shared_ptr<Profile> Held(const std::string& id) const;

    std::size_t nextId_ = 0;
};

}  // namespace Zevrin::Profiles::inline Service
