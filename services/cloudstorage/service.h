#pragma once

#include <string>

#include "platform/async/task.h"
#include "platform/core/object.h"
#include "platform/net/http_request.h"
#include "platform/net/http_response.h"

namespace Zevrin::CloudStorage {

/// The usual time limit of a request, in seconds.
inline constexpr int defaultTimeout = 20;

/// Sends a request, and turns its failure into one of the cloud storage exceptions.
Task<HttpResponse> SendRequest(HttpRequest request, Progress progress, CancellationToken token);

/// The base of the clients of our own two storage services: it addresses their requests.
class Service : public Object {
protected:
    /// The time limit is in seconds, and 0 is none.
    Service(std::string uri, int timeout) : uri_(std::move(uri)), timeout_(timeout) {}

    /// The part of the path between the base address and an endpoint.
    virtual std::string storageVersion() const = 0;
    /// Asked anew for each request.
    virtual HttpHeaders GetHeaders() const = 0;

    /// The endpoint goes into the URL as it is. Throws ArgumentError for one that could lead out of
    /// the service's own paths: it holds ids that come from outside.
    HttpRequest BuildRequest(const std::string& endpoint, std::string method) const;

private:
    std::string uri_;
    int timeout_;
};

}  // namespace Zevrin::CloudStorage
