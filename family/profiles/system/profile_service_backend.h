#pragma once

#include <memory>
#include <optional>
#include <string>

#include "family/accounts/access/authenticator_provider.h"
#include "family/accounts/session/session_providers.h"
#include "family/profiles/model/profile_service.h"
#include "platform/net/http_request.h"

namespace ZevrinFamily::Profiles {

/// The client of the user-data service, which holds the children of whoever is signed in at the
/// time of a call. It retries nothing. An answer that is not quite what was asked for fails the
/// call, because a child who seems to be missing is removed. Make it with std::make_shared.
///
/// A creation carries an Idempotency-Key. When one fails, its answer may merely have been lost,
/// so the next creation of that nickname for that account sends the same key, and the service
/// answers with the child it made then instead of making a second. The key is kept in the
/// preferences until an answer comes, so that this holds even when the app was closed between.
class ProfileServiceBackend final : public Object, public Zevrin::Profiles::IProfileService {
public:
    using ProfilePtr = Zevrin::Profiles::ProfilePtr;

    ProfileServiceBackend(std::string xZevrinTracking, std::string domain,
                          IAuthenticatorProvider& authenticatorProvider,
                          IUserIdProvider& userIdProvider);

    Task<ProfilePtr> Create(std::string nickname, CancellationToken token) override;
    Task<ProfilePtr> Delete(ProfilePtr profile, CancellationToken token) override;
    Task<ProfilePtr> Update(ProfilePtr profile, CancellationToken token) override;
    Task<ProfilePtr> Get(std::string id, CancellationToken token) override;
    Task<std::vector<ProfilePtr>> GetProfiles(CancellationToken token) override;

    /// Stops following the session.
    void Dispose() { EndLife(); }

private:
    /// For the account's children, or for one of them.
    HttpRequest BuildRequest(std::string method, const std::optional<std::string>& id = {}) const;

    std::string xZevrinTracking_;
    std::string domain_;
    std::string userId_;
    IAuthenticatorProvider::AuthenticatorPtr authenticator_;
};

}  // namespace ZevrinFamily::Profiles
