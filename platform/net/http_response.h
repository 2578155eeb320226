#pragma once

#include <string>

#include "platform/core/error.h"
#include "platform/net/http_headers.h"

enum class HttpOutcome {
    InProgress,
    Success,          ///< A whole answer with a status below 400.
    ConnectionError,  ///< No whole answer: refused, unreachable, cut off, too late or aborted.
    ProtocolError,    ///< An answer with a status of 400 or more.
    ProcessingError,  ///< An answer that could not be kept.
};

/// How a request ended.
struct HttpResponse {
    static constexpr const char* timeoutError = "Request timeout";
    static constexpr const char* abortError = "Request aborted";

    /// As in the request, also after a redirect.
    std::string method;
    std::string url;

    HttpOutcome outcome = HttpOutcome::InProgress;
    /// 0 after a connection error.
    int status = 0;
    /// Empty exactly on success. For a protocol error, the status line: "HTTP/1.1 404 Not Found".
    std::string error;
    HttpHeaders headers;
    std::string body;

    bool succeeded() const { return outcome == HttpOutcome::Success; }
    bool timedOut() const { return error == timeoutError; }
};

/// A request that did not succeed. The message is the error text, followed by a line break and the
/// body if there is one.
class HttpError final : public Error {
public:
    explicit HttpError(HttpResponse response)
        : Error(response.body.empty() ? response.error : response.error + '\n' + response.body),
          response_(std::move(response)) {}

    const HttpResponse& response() const { return response_; }

private:
    HttpResponse response_;
};
