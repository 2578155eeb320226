#pragma once

#include <string>

#include "services/cloudstorage/models.h"
#include "services/cloudstorage/service.h"

namespace Zevrin::CloudStorage::SasProvider {

/// Grants access to the files of the blob store, one at a time, and lists them.
class ISasProviderService {
public:
    virtual ~ISasProviderService() = default;

    virtual Task<SasResult> RequestReadAccess(std::string resourcePath, Progress progress,
                                              CancellationToken token) = 0;
    virtual Task<SasResult> RequestCreateAccess(std::string resourcePath, Progress progress,
                                                CancellationToken token) = 0;
    virtual Task<SasResult> RequestWriteAccess(std::string resourcePath, Progress progress,
                                               CancellationToken token) = 0;
    virtual Task<SasResult> RequestDeleteAccess(std::string resourcePath, Progress progress,
                                                CancellationToken token) = 0;
    virtual Task<MetadataListResult> ListAll(Progress progress, CancellationToken token) = 0;
};

/// The client of our grant service. A subclass adds the header that says who is asking.
class SasProviderService : public Service, public ISasProviderService {
public:
    Task<SasResult> RequestReadAccess(std::string resourcePath, Progress progress,
                                      CancellationToken token) override;
    Task<SasResult> RequestCreateAccess(std::string resourcePath, Progress progress,
                                        CancellationToken token) override;
    Task<SasResult> RequestWriteAccess(std::string resourcePath, Progress progress,
                                       CancellationToken token) override;
    Task<SasResult> RequestDeleteAccess(std::string resourcePath, Progress progress,
                                        CancellationToken token) override;
    Task<MetadataListResult> ListAll(Progress progress, CancellationToken token) override;

protected:
    SasProviderService(std::string uri, int timeout);

    std::string storageVersion() const override { return "v2/storage"; }
    HttpHeaders GetHeaders() const override { return {{"X-ClientId", clientId_}}; }

private:
    Task<SasResult> BuildAccessRequest(std::string method, std::string resourcePath,
                                       Progress progress, CancellationToken token);

    std::string clientId_;
};

/// Asks with one bearer token for all its life.
class SasProviderWithAuthTokenService final : public SasProviderService {
public:
    SasProviderWithAuthTokenService(std::string token, std::string uri, int timeout)
        : SasProviderService(std::move(uri), timeout), token_(std::move(token)) {}

private:
    HttpHeaders GetHeaders() const override;

    std::string token_;
};

}  // namespace Zevrin::CloudStorage::SasProvider
