/*
 * Wraps HTTP calls so that a service without an address fails like any other call, yet can be told
 * apart afterwards.
 */
#include "family/shell/services/optional_service.h"

#include "platform/net/http.h"

namespace OptionalService {

Task<HttpResponse> Send(HttpRequest request, CancellationToken token) {
    if (request.url.empty()) {
        // The response carries no url, which is the mark that IsNotSetUp looks for.
        throw HttpError({.method = request.method,
                         .outcome = HttpOutcome::ConnectionError,
                         .error = "The service has no address"});
    }
    co_return co_await Http::Send(std::move(request), token);
}

bool IsNotSetUp(const std::exception_ptr& error) {
    const HttpError* failure = Errors::As<HttpError>(error);
    return failure && failure->response().url.empty();
}

}  // namespace OptionalService
