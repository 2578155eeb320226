#include "services/web/observable_web_request.h"

#include "platform/net/http.h"
#include "platform/text/unicode.h"
#include "services/web/web_request_error_exception.h"

namespace {

float ProgressOf(const HttpTransfer& transfer, std::string_view method) {
    if (method == "GET") return transfer.downloadProgress();
    return method == "POST" || method == "PUT" ? transfer.uploadProgress() : 0;
}

Task<std::string> Fetch(HttpRequest request, Progress progress, CancellationToken disposed) {
    const HttpTransfer transfer = Http::Start(request);
    if (progress) {
        do {
            co_await NextFrame(disposed);
            progress(ProgressOf(transfer, request.method));
        } while (!transfer.isDone());
    } else {
        // A request that nobody watches is seen through, even if nobody waits for its answer.
        co_await transfer.UntilDone();
    }
    disposed.ThrowIfCancelled();

    const HttpResponse& response = transfer.response();
    if (!response.succeeded()) throw WebRequestErrorException(std::move(request), response);
    co_return Unicode::FromBytes(response.body);
}

}  // namespace

Observable<std::string> ObservableWebRequest::Get(std::string url, const HttpHeaders& headers,
                                                  Progress progress, int timeout) {
    return Post({.method = "GET", .url = std::move(url)}, headers, std::move(progress), timeout);
}

Observable<std::string> ObservableWebRequest::Post(HttpRequest request, const HttpHeaders& headers,
                                                   Progress progress, int timeout) {
    request.timeoutSeconds = static_cast<float>(timeout);
    request.headers.SetAll(headers);
    return Observable<std::string>::FromTask(
        [request = std::move(request), progress = std::move(progress)](CancellationToken disposed) {
            return Fetch(request, progress, std::move(disposed));
        });
}
