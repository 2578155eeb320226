#include "services/web/web_request_error_exception.h"

#include "platform/text/strings.h"
#include "platform/text/unicode.h"

using ORVO::Net::HttpStatusCode;

WebRequestErrorException::WebRequestErrorException(HttpRequest request,
                                                   const HttpResponse& response)
    : WebRequestErrorException(response.error, false, Unicode::FromBytes(response.body),
                               HttpStatusCode{response.status}, response.headers, request.method) {
    webRequest = std::move(request);
    const std::string firstWord = rawErrorMessage.substr(0, rawErrorMessage.find_first_of(" :"));
    if (const auto status = Strings::ParseInt(firstWord)) {
        hasResponse = true;
        statusCode = HttpStatusCode{*status};
    }
}

WebRequestErrorException::WebRequestErrorException(std::string rawErrorMessage, bool hasResponse,
                                                   std::string text, HttpStatusCode statusCode,
                                                   HttpHeaders headers, std::string method)
    : Error(text.empty() ? rawErrorMessage : rawErrorMessage + ' ' + text),
      rawErrorMessage(std::move(rawErrorMessage)),
      hasResponse(hasResponse),
      text(std::move(text)),
      statusCode(statusCode),
      responseHeaders(std::move(headers)),
      method(std::move(method)) {}
