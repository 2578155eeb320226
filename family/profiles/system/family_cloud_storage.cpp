/*
 * Joins two clients, one that asks for access with the account's token and one for the blobs, into
 * a single cloud store. Renewing and using the token meet only in the token provider: RefreshToken
 * has the login controller renew the session, and GetHeaders reads what the provider holds at that
 * moment.
 */
#include "family/profiles/system/family_cloud_storage.h"

#include "family/accounts/access/login_access.h"
#include "family/accounts/session/session_providers.h"

namespace Zevrin::Family::Synchronization {
namespace {

// Given to both clients, so a change here affects each of them.
constexpr int timeoutSeconds = 20;

class SasProviderService final : public CloudStorage::SasProvider::SasProviderService {
public:
    SasProviderService(std::shared_ptr<IAuthorizationTokenProvider> tokenProvider, std::string uri)
        : CloudStorage::SasProvider::SasProviderService(std::move(uri), timeoutSeconds),
          tokenProvider_(std::move(tokenProvider)) {}

private:
    HttpHeaders GetHeaders() const override {
        const std::string& token = tokenProvider_->AuthorizationToken().access_token;
        // Stops the request here, before a header with no token after "bearer" could be sent.
        if (token.empty()) throw InvalidOperationError("Nobody is signed in");
        // The base has the same name as this class, so it is named in full: the bare name would
        // mean this class, and the call would never end.
        HttpHeaders headers = CloudStorage::SasProvider::SasProviderService::GetHeaders();
        headers.Set("Authorization", "bearer " + token);
        return headers;
    }

    std::shared_ptr<IAuthorizationTokenProvider> tokenProvider_;
};

}  // namespace

CloudStorageService::CloudStorageService(Ref<ILoginAccessController> loginAccessController,
                                         std::shared_ptr<IAuthorizationTokenProvider> tokenProvider,
                                         std::string uri)
    : CloudStorageSasService(
          std::make_shared<SasProviderService>(std::move(tokenProvider), std::move(uri)),
          std::make_shared<CloudStorage::SasProvider::BlobStorageService>(timeoutSeconds)),
      loginAccessController_(std::move(loginAccessController)) {}

Task<> CloudStorageService::RefreshToken(CancellationToken token) {
    co_await loginAccessController_->RefreshSession(token);
}

}  // namespace Zevrin::Family::Synchronization
