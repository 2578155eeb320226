#include "services/cloudstorage/service.h"

#include "platform/net/http.h"
#include "platform/text/strings.h"
#include "platform/text/url.h"
#include "services/cloudstorage/cloud_storage_utility.h"
#include "services/cloudstorage/exceptions.h"

namespace Zevrin::CloudStorage {
namespace {

bool IsSafeEndpoint(const std::string& endpoint) {
    if (endpoint.find_first_of("?#") != std::string::npos ||
        CloudStorageUtility::HasControlCharacters(endpoint))
        return false;
    // A server takes "%2e%2e" for ".." as well.
    return std::ranges::none_of(
        Strings::Split(Url::UnescapeData(endpoint), "/"),
        [](const std::string& segment) { return segment == "." || segment == ".."; });
}

}  // namespace

Task<HttpResponse> SendRequest(HttpRequest request, Progress progress, CancellationToken token) {
    try {
        co_return co_await Http::Send(std::move(request), token, progress);
    } catch (const HttpError& error) {
        if (error.response().outcome == HttpOutcome::ConnectionError) {
            throw CloudStorageNetworkException(error.response().error, std::current_exception());
        }
        throw CloudStorageBackendException(HttpStatusCode{error.response().status}, error.message(),
                                           std::current_exception());
    }
}

HttpRequest Service::BuildRequest(const std::string& endpoint, std::string method) const {
    if (!IsSafeEndpoint(endpoint))
        throw ArgumentError("Not a resource path: " + Url::EscapeData(endpoint));
    return {.method = std::move(method),
            .url = Strings::TrimEnd(uri_, U"/") + '/' + storageVersion() + '/' + endpoint,
            .headers = GetHeaders(),
            .timeoutSeconds = static_cast<float>(timeout_)};
}

}  // namespace Zevrin::CloudStorage
