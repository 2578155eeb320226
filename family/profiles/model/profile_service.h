#pragma once

#include <string>
#include <vector>

#include "family/profiles/model/profile.h"
#include "platform/async/task.h"

namespace Zevrin::Profiles::inline Service {

/// The back end that owns the account's list of children. Asked about one that it does not have,
/// it fails with an HttpError of status 404 somewhere among the causes.
class IProfileService {
public:
    virtual ~IProfileService() = default;

    /// The new child, with the id that the service gave it.
    virtual Task<ProfilePtr> Create(std::string nickname, CancellationToken token) = 0;
    virtual Task<ProfilePtr> Delete(ProfilePtr profile, CancellationToken token) = 0;
    /// Stores its nickname.
    virtual Task<ProfilePtr> Update(ProfilePtr profile, CancellationToken token) = 0;
    virtual Task<ProfilePtr> Get(std::string id, CancellationToken token) = 0;
    virtual Task<std::vector<ProfilePtr>> GetProfiles(CancellationToken token) = 0;
};

}  // namespace Zevrin::Profiles::inline Service
