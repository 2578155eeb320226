#pragma once

#include <string>
#include <string_view>

#include "platform/core/error.h"
#include "platform/net/http_request.h"
#include "platform/storage/json.h"

/// The steps with which the REST clients prepare a request and read its answer.
namespace Quillnest::Net::Http::WebRequestBuilder {

inline HttpRequest BuildRequest(std::string method, std::string url, int timeout) {
    return {.method = std::move(method),
            .url = std::move(url),
            .timeoutSeconds = static_cast<float>(timeout)};
}

inline HttpRequest SetHeaders(HttpRequest request, const HttpHeaders& headers) {
    request.headers.SetAll(headers);
    return request;
}

inline HttpRequest AppendFormData(HttpRequest request, const HttpForm& form) {
    request.SetBody(form.UrlEncoded(), "application/x-www-form-urlencoded");
    return request;
}

/// Throws InvalidOperationError for an empty answer, and FormatError for a malformed one.
template <class T>
T DeserializeJsonResponse(std::string_view answer) {
    if (answer.empty()) throw InvalidOperationError("There is no json body to deserialize");
    return ReadJson<T>(answer);
}

}  // namespace Quillnest::Net::Http::WebRequestBuilder
