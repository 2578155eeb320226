#pragma once

#include <memory>

#include "services/cloudstorage/cloud_storage_service.h"
#include "services/cloudstorage/sas/blob_storage_service.h"
#include "services/cloudstorage/sas/sas_provider_service.h"

namespace Zevrin::CloudStorage::SasProvider {

/// Cloud storage in two steps: a grant for the file, and then the blob store itself. A grant is
/// used once. Progress runs from 0 to 1 in each step.
class CloudStorageSasService : public Object, public ICloudStorageService {
public:
    CloudStorageSasService(std::shared_ptr<ISasProviderService> sasProviderService,
                           std::shared_ptr<IBlobStorageService> blobStorageService)
        : grants_(std::move(sasProviderService)), blobs_(std::move(blobStorageService)) {}

    /// Over our own grant service, with a bearer token that does not change.
    static std::shared_ptr<CloudStorageSasService> WithAuthToken(std::string token, std::string uri,
                                                                 int timeout = defaultTimeout);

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
    std::shared_ptr<ISasProviderService> grants_;
    std::shared_ptr<IBlobStorageService> blobs_;
};

}  // namespace Zevrin::CloudStorage::SasProvider
