#pragma once

#include <string>

#include "services/cloudstorage/cloud_storage_service.h"
#include "services/cloudstorage/service.h"

namespace Zevrin::CloudStorage::FrontEndProxy {

/// Cloud storage through one JSON service that hides the blob store. Files travel in base64, and a
/// file's identifier is its MD5 digest. A subclass gives the headers.
class CloudStorageFrontEndProxyServiceBase : public Service, public ICloudStorageService {
public:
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

protected:
    using Service::Service;

    std::string storageVersion() const override { return "v1/storage"; }
};

/// Asks with one bearer token for all its life.
class CloudStorageFrontEndProxyWithAuthTokenService final
    : public CloudStorageFrontEndProxyServiceBase {
public:
    CloudStorageFrontEndProxyWithAuthTokenService(std::string token, std::string uri)
        : CloudStorageFrontEndProxyServiceBase(std::move(uri), defaultTimeout),
          token_(std::move(token)) {}

private:
    HttpHeaders GetHeaders() const override { return {{"authorization", "bearer " + token_}}; }

    std::string token_;
};

}  // namespace Zevrin::CloudStorage::FrontEndProxy
