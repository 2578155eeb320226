#pragma once

#include <memory>
#include <string>

#include "platform/core/object.h"
#include "services/cloudstorage/cloud_storage_service.h"
#include "services/cloudstorage/stubs/cloud_storage_stub.h"

namespace Zevrin::CloudStorage::Stubs {

/// How the pretended network behaves, from the next call on.
struct NetworkStub {
    explicit NetworkStub(float delay = 0) : delay(delay) {}

    /// Of a round trip, in seconds of game time.
    float delay;
    bool networkError = false;
    /// Any but a success fails the calls.
    HttpStatusCode httpStatusCode = HttpStatusCode::OK;
    /// Whether a failure clears its cause.
    bool singleError = false;
};

/// Cloud storage without a network, which answers and refuses as the real back ends do. A caller
/// who asks for progress is kept waiting a little, to have some to show.
class CloudStorageServiceStub : public Object, public ICloudStorageService {
public:
    CloudStorageServiceStub(std::string authToken, std::shared_ptr<NetworkStub> networkStub,
                            std::shared_ptr<CloudStorageStub> storageStub)
        : authToken(std::move(authToken)),
          networkStub(std::move(networkStub)),
          storageStub_(std::move(storageStub)) {}

    /// Names the owner of the files. It shows in error messages, so never give it a real token.
    std::string authToken;
    const std::shared_ptr<NetworkStub> networkStub;
    /// How far the store's clock is ahead of the device's.
    TimeSpan nowDateTimeOffset;

    DateTime UtcNow() const { return DateTime::UtcNow() + nowDateTimeOffset; }

    Task<UpdateResult> Create(CreateRequest create, std::string resourcePath,
                              Progress progress = {}, CancellationToken token = {}) override;
    Task<ReadResult> Read(std::string resourcePath, Progress progress = {},
                          CancellationToken token = {}) override;
    Task<UpdateResult> Update(UpdateRequest update, std::string resourcePath,
                              Progress progress = {}, CancellationToken token = {}) override;
    Task<> Delete(std::string resourcePath, std::string identifier, Progress progress = {},
                  CancellationToken token = {}) override;
    Task<MetadataResult> GetMetadata(std::string resourcePath, Progress progress = {},
                                     CancellationToken token = {}) override;
    Task<MetadataListResult> GetMetadataList(Progress progress = {},
                                             CancellationToken token = {}) override;

private:
    /// Throws the failure that is due, or else gives the wait for a round trip.
    Wait EmulateNetwork(CancellationToken token);

    std::shared_ptr<CloudStorageStub> storageStub_;
};

}  // namespace Zevrin::CloudStorage::Stubs
