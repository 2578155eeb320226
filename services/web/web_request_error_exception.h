#pragma once

#include <optional>
#include <string>

#include "platform/core/error.h"
#include "platform/net/http_request.h"
#include "platform/net/http_response.h"
#include "services/web/http_status_code.h"

/// How an observable web request fails: without an answer, or with a status of 400 or more.
/// The message is the client's error text, followed by a blank and the answer's body if it has one.
class WebRequestErrorException final : public Error {
public:
    WebRequestErrorException(HttpRequest request, const HttpResponse& response);
    /// For stand-ins that imitate a failed call.
    WebRequestErrorException(std::string rawErrorMessage, bool hasResponse, std::string text,
                             ORVO::Net::HttpStatusCode statusCode, HttpHeaders headers = {},
                             std::string method = {});

    std::string rawErrorMessage;
    /// Only whether the error text began with a status number. Whether a server has answered is
    /// told by `statusCode`, which is 0 if none has.
    bool hasResponse;
    std::string text;
    ORVO::Net::HttpStatusCode statusCode;
    HttpHeaders responseHeaders;
    /// As it was sent, credentials included: never log it whole.
    std::optional<HttpRequest> webRequest;
    std::string method;
};
