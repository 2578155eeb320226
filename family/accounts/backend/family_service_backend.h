#pragma once

#include <memory>
#include <optional>

#include "family/accounts/access/authenticator_provider.h"
#include "family/accounts/backend/backend_settings.h"
#include "family/accounts/backend/family_service.h"
#include "platform/net/http_request.h"

class StubUserService;

/// The client for a real back end. A request carries the token that was current at the call, and a
/// call that needs one throws while there is none. Make it with std::make_shared.
class ZevrinFamilyServiceBackend final : public Object, public IZevrinFamilyService {
public:
    /// It keeps a copy of the settings. The time limit, in seconds, is for each request of the
    /// token exchange and of making a guest.
    ZevrinFamilyServiceBackend(const BackendSettings& settings,
                               std::shared_ptr<IAuthenticatorProvider> provider,
                               std::string xZevrinTracking, int timeout);

    Observable<std::string> GetEmail() override;
    Observable<UserData> GetUserData(const std::string& userID) override;
    Observable<bool> UsernameAvailable(const std::string& username) override;
    Observable<std::string> LoadSubtitles(const std::string& httpLiveStreamingLink,
                                          const std::string& language) override;
    Task<Token> SharedLoginTokenExchange(std::string idToken, std::string deviceSecret,
                                         std::string oauthClientId) override;
    Task<Token> CreateStubUser(CancellationToken cancellation = {}) override;
    Task<> MigrateStubUser(std::string sourceUserId, std::string sourceUserAccessToken,
                           std::string destinationUserId,
                           CancellationToken cancellation = {}) override;
    Observable<std::string> UploadAppReport(const std::string& userID, const std::string& profileId,
                                            const std::string& json) override;
    void Dispose() override;

private:
    HttpHeaders AuthorizedHeaders() const;

    BackendSettings settings_;
    std::shared_ptr<IAuthenticatorProvider> provider_;
    IAuthenticatorProvider::AuthenticatorPtr authenticator_;
    std::string tracking_;
    int timeout_;
    std::shared_ptr<StubUserService> stubUsers_;
};
