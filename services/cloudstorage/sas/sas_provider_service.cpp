#include "services/cloudstorage/sas/sas_provider_service.h"

#include "platform/core/guid.h"
#include "services/cloudstorage/answer_readers.h"

namespace Zevrin::CloudStorage::SasProvider {

SasProviderService::SasProviderService(std::string uri, int timeout)
    : Service(std::move(uri), timeout), clientId_(Guid::New()) {}

Task<SasResult> SasProviderService::RequestReadAccess(std::string resourcePath, Progress progress,
                                                      CancellationToken token) {
    return BuildAccessRequest("GET", resourcePath, progress, token);
}

Task<SasResult> SasProviderService::RequestCreateAccess(std::string resourcePath, Progress progress,
                                                        CancellationToken token) {
    return BuildAccessRequest("POST", resourcePath, progress, token);
}

Task<SasResult> SasProviderService::RequestWriteAccess(std::string resourcePath, Progress progress,
                                                       CancellationToken token) {
    return BuildAccessRequest("PUT", resourcePath, progress, token);
}

Task<SasResult> SasProviderService::RequestDeleteAccess(std::string resourcePath, Progress progress,
                                                        CancellationToken token) {
    return BuildAccessRequest("DELETE", resourcePath, progress, token);
}

Task<MetadataListResult> SasProviderService::ListAll(Progress progress, CancellationToken token) {
    co_return ParseListResult(
        (co_await SendRequest(BuildRequest("", "GET"), progress, token)).body);
}

Task<SasResult> SasProviderService::BuildAccessRequest(std::string method, std::string resourcePath,
                                                       Progress progress, CancellationToken token) {
    const HttpResponse answer =
        co_await SendRequest(BuildRequest(resourcePath, method), progress, token);
    co_return ParseSasResult(answer.body);
}

HttpHeaders SasProviderWithAuthTokenService::GetHeaders() const {
    HttpHeaders headers = SasProviderService::GetHeaders();
    headers.Set("Authorization", "bearer " + token_);
    return headers;
}

}  // namespace Zevrin::CloudStorage::SasProvider
