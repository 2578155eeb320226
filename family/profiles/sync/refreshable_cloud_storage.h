#pragma once

#include "services/cloudstorage/cloud_storage_service.h"
#include "services/cloudstorage/stubs/cloud_storage_service_stub.h"

namespace Zevrin::Sync {

/// A cloud store whose credentials can be renewed when it stops accepting them.
class ICloudStorageServiceWithRefreshableToken {
public:
    virtual ~ICloudStorageServiceWithRefreshableToken() = default;

    /// Asked for anew at every call, since renewing may replace it.
    virtual CloudStorage::ICloudStorageService& store() = 0;
    virtual Task<> RefreshToken(CancellationToken token) = 0;
};

using RefreshableCloudPtr = std::shared_ptr<ICloudStorageServiceWithRefreshableToken>;

/// The in-memory store, where renewing goes back to the token that it began with.
class CloudStorageServiceStubWithRefresh final
    : public CloudStorage::Stubs::CloudStorageServiceStub,
      public ICloudStorageServiceWithRefreshableToken {
public:
    using CloudStorageServiceStub::CloudStorageServiceStub;

    ICloudStorageService& store() override { return *this; }
    Task<> RefreshToken(CancellationToken) override {
        authToken = authTokenOriginal_;
        return Task<>::Completed();
    }

private:
    std::string authTokenOriginal_ = authToken;
};

}  // namespace Zevrin::Sync
