#pragma once

#include <string>

#include "platform/async/task.h"
#include "platform/core/object.h"
#include "platform/net/http_request.h"
#include "services/cloudstorage/models.h"

namespace Zevrin::CloudStorage::SasProvider {

/// The operations on one file, at a URI that carries a grant for them.
class IBlobStorageService {
public:
    virtual ~IBlobStorageService() = default;

    virtual Task<UpdateResult> Create(CreateRequest create, std::string uri, Progress progress,
                                      CancellationToken token) = 0;
    virtual Task<ReadResult> Read(std::string uri, Progress progress, CancellationToken token) = 0;
    virtual Task<UpdateResult> Update(UpdateRequest update, std::string uri, Progress progress,
                                      CancellationToken token) = 0;
    virtual Task<> Delete(std::string uri, std::string identifier, Progress progress,
                          CancellationToken token) = 0;
    virtual Task<MetadataResult> GetMetadata(std::string uri, Progress progress,
                                             CancellationToken token) = 0;
};

/// Speaks the Azure Blob Storage protocol. A file is a block blob, its metadata travels in headers,
/// and its entity tag is its identifier. What cannot be sent safely fails before any request.
class BlobStorageService final : public Object, public IBlobStorageService {
public:
    /// The time limit is in seconds, and 0 is none.
    explicit BlobStorageService(int timeout) : timeout_(timeout) {}

    Task<UpdateResult> Create(CreateRequest create, std::string uri, Progress progress,
                              CancellationToken token) override;
    Task<ReadResult> Read(std::string uri, Progress progress, CancellationToken token) override;
    Task<UpdateResult> Update(UpdateRequest update, std::string uri, Progress progress,
                              CancellationToken token) override;
    Task<> Delete(std::string uri, std::string identifier, Progress progress,
                  CancellationToken token) override;
    Task<MetadataResult> GetMetadata(std::string uri, Progress progress,
                                     CancellationToken token) override;

private:
    HttpRequest BuildRequest(std::string method, std::string uri, HttpHeaders headers = {}) const;
    Task<UpdateResult> PutRequest(CreateRequest content, std::string uri, HttpHeaders headers,
                                  Progress progress, CancellationToken token);

    int timeout_;
};

}  // namespace Zevrin::CloudStorage::SasProvider
