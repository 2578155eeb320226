#pragma once

#include <cstdint>
#include <memory>

#include "platform/async/task.h"
#include "platform/net/http_request.h"
#include "platform/net/http_response.h"

namespace detail {
class HttpExchange;
}

/// A request on its way, for a routine or a behaviour to look at each frame. It changes only at
/// the start of a frame, or by Abort. Copies share the transfer, and dropping the last aborts it.
///
///     const HttpTransfer transfer = Http::Start({.url = url, .timeoutSeconds = 15});
///     co_await transfer.UntilDone();
///     if (!transfer.response().succeeded()) ...
class [[nodiscard]] HttpTransfer {
public:
    bool isDone() const { return response().outcome != HttpOutcome::InProgress; }
    Wait UntilDone(CancellationToken token = {}) const;
    /// Complete once the transfer is done.
    const HttpResponse& response() const;

    /// From 0 to 1. While the size is unknown it stays 0; with a whole answer it is 1.
    float uploadProgress() const;
    float downloadProgress() const;
    /// Both directions as one fraction that never falls.
    float progress() const;
    std::int64_t downloadedBytes() const;

    /// Ends it now as a connection error, unless it is done.
    void Abort() const;

private:
    friend class Http;
    explicit HttpTransfer(std::shared_ptr<detail::HttpExchange> exchange)
        : exchange_(std::move(exchange)) {}

    std::shared_ptr<detail::HttpExchange> exchange_;
};

/// Talks to servers without ever holding up a frame.
///
/// Certificates are verified, and "Authorization" is not sent on when a redirect leads to another
/// host. A request whose URL is not http or https with a host, or that has a line break in a
/// header, is never sent: it ends as a connection error in the next frame. So does every request
/// if libcurl, which the first one loads, cannot be loaded.
class Http {
public:
    static HttpTransfer Start(HttpRequest request);

    /// Ends with the response if it is a success, and else fails with HttpError. Cancelling aborts
    /// the request. The progress is reported once a frame.
    static Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {},
                                   Progress progress = {});

    /// How many requests have been started in this run of the app.
    static int requestCount();
    /// Whether any is on its way.
    static bool isBusy();

private:
    friend class Runtime;
    static void Poll();
};
