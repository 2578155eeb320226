#pragma once

#include <memory>
#include <string>

#include "family/profiles/sync/refreshable_cloud_storage.h"
#include "services/cloudstorage/sas/cloud_storage_sas_service.h"

class IAuthorizationTokenProvider;
class ILoginAccessController;

namespace Zevrin::Family::Synchronization {

/// The cloud store of the account that is signed in. Every request carries the token of the moment,
/// so a renewed one needs no new client.
class CloudStorageService final : public CloudStorage::SasProvider::CloudStorageSasService,
                                  public Sync::ICloudStorageServiceWithRefreshableToken {
public:
    CloudStorageService(Ref<ILoginAccessController> loginAccessController,
                        std::shared_ptr<IAuthorizationTokenProvider> tokenProvider,
                        std::string uri);

    ICloudStorageService& store() override { return *this; }
    Task<> RefreshToken(CancellationToken token) override;

private:
    /// Not a share: the controller holds the children, whose synchronizers hold this.
    Ref<ILoginAccessController> loginAccessController_;
};

}  // namespace Zevrin::Family::Synchronization
