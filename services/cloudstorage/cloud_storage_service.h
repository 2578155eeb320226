#pragma once

#include <memory>
#include <string>

#include "platform/async/task.h"
#include "services/cloudstorage/exceptions.h"
#include "services/cloudstorage/models.h"

namespace Zevrin::CloudStorage {

/// A remote store of files, each with a path such as "profile/app/state", metadata and a version.
///
/// Every result about one file has the key "identifier", which the next update or deletion must
/// pass. A refusal is a CloudStorageBackendException, with 404 for a file that does not exist, and
/// silence a CloudStorageNetworkException. Nothing is retried. Make a service with
/// std::make_shared.
class ICloudStorageService {
public:
    virtual ~ICloudStorageService() = default;

    virtual Task<UpdateResult> Create(CreateRequest create, std::string resourcePath,
                                      Progress progress = {}, CancellationToken token = {}) = 0;
    virtual Task<ReadResult> Read(std::string resourcePath, Progress progress = {},
                                  CancellationToken token = {}) = 0;
    virtual Task<UpdateResult> Update(UpdateRequest update, std::string resourcePath,
                                      Progress progress = {}, CancellationToken token = {}) = 0;
    virtual Task<> Delete(std::string resourcePath, std::string identifier, Progress progress = {},
                          CancellationToken token = {}) = 0;
    virtual Task<MetadataResult> GetMetadata(std::string resourcePath, Progress progress = {},
                                             CancellationToken token = {}) = 0;
    virtual Task<MetadataListResult> GetMetadataList(Progress progress = {},
                                                     CancellationToken token = {}) = 0;
};

/// Deletes whichever version there is, if there is any.
Task<> SafeDelete(std::shared_ptr<ICloudStorageService> service, std::string resourcePath,
                  CancellationToken token = {});

/// Replaces whichever version there is, or else creates the file. Only a creation uses the
/// request's content type.
Task<UpdateResult> CreateOrUpdate(std::shared_ptr<ICloudStorageService> service,
                                  CreateRequest request, std::string resourcePath,
                                  Progress progress = {}, CancellationToken token = {});

}  // namespace Zevrin::CloudStorage
