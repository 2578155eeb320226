#pragma once

#include <cstdint>
#include <string_view>

#include <curl/curl.h>

#include "platform/net/http_request.h"
#include "platform/net/http_response.h"
#include "platform/net/web_address.h"

namespace detail {

/// One request from its start to its end, over as many hops as it is redirected.
///
/// It follows redirects itself, because libcurl would repeat a redirected PUT without its body, and
/// would decide about the proxy only once.
class HttpExchange {
public:
    HttpExchange(CURLM* multi, HttpRequest request);
    ~HttpExchange();
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    HttpResponse response;
    float uploadProgress = 0;
    float downloadProgress = 0;
    float progress = 0;
    std::int64_t downloadedBytes = 0;

    bool isDone() const { return response.outcome != HttpOutcome::InProgress; }

    /// libcurl has finished the current hop.
    void OnHopEnded(CURLcode result);
    /// Once a frame, after libcurl has had its turn.
    void Update();
    void Abort() { End(HttpOutcome::ConnectionError, HttpResponse::abortError); }

private:
    std::string FindFault() const;
    void BeginHop();
    void EndHop();
    void Redirect(std::string url);
    bool isRedirected() const;
    void TakeHeader(std::string_view line);
    void TakeBody(std::string_view bytes);
    bool isSaving() const;
    bool Save();
    void End(HttpOutcome outcome, std::string error);

    CURLM* multi_;
    CURL* hop_ = nullptr;
    curl_slist* hopHeaders_ = nullptr;
    HttpRequest request_;
    double startedAt_;
    int redirects_ = 0;
    std::string refusal_;
    std::string statusLine_;
    std::string unsaved_;
    bool madeFile_ = false;
};

}  // namespace detail
