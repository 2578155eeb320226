#include "family/accounts/backend/request_log.h"

#include "platform/core/log.h"
#include "platform/text/unicode.h"
#include "services/web/web_request_error_exception.h"

void LogSplitUtility::Log(std::string_view report,
                          const std::function<void(std::string_view)>& sink) {
    constexpr int pieceLength = 1000;
    const int length = Unicode::Length(report);
    if (length <= pieceLength) return sink(report);
    for (int start = 0; start < length; start += pieceLength) {
        sink(Unicode::Substring(report, start, std::min(pieceLength, length - start)));
    }
}

void RequestLog::Refusal(std::string_view context, std::string_view url, std::string_view message,
                         int status, const std::string& answer) {
    Log::Info(
        "HandleWebRequestException-{} for request with url: {}    message:{}     StatusCode:{}",
        context, url, message, status);
    if (answer.empty()) return;
    LogSplitUtility::Log("Response Body:\t\t" + answer,
                         [](std::string_view piece) { Log::Info(piece); });
}

void RequestLog::Failure(const std::string& context, const std::exception_ptr& error) {
    const auto* refusal = Errors::As<WebRequestErrorException>(error);
    if (refusal) {
        Refusal(context, refusal->webRequest ? refusal->webRequest->url : "", refusal->message(),
                static_cast<int>(refusal->statusCode), refusal->text);
    }
    const char* kind = refusal ? "HandleWebRequestException-" : "HandleWebRequestException2-";
    Log::Exception(std::make_exception_ptr(Error(kind + context, error)));
}
