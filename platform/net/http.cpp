#include "platform/net/http.h"

#include <chrono>

#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/net/curl_library.h"
#include "platform/net/http_exchange.h"

namespace {

using detail::Curl;
using detail::HttpExchange;
using namespace std::chrono_literals;

// Simulated frames take no time, so a time limit would run out before any server could answer.
// Each of them really waits a little instead, and the first one after a start for longer: that way
// a prompt server nearly always answers within one frame.
constexpr auto simulatedFrameWait = 3ms;
constexpr auto simulatedFirstFrameWait = 250ms;

/// The transfers on their way, and the connections that they share.
class Client {
public:
    int requestCount = 0;

    Client() {
        try {
            multi_ = Curl().multiInit();
        } catch (const Error&) {
            // Each exchange refuses its request, saying why libcurl cannot be loaded.
        }
    }
    Client(const Client&) = delete;

    ~Client() {
        for (const auto& exchange : Running()) exchange->Abort();
        if (multi_) Curl().multiCleanup(multi_);
    }

    std::shared_ptr<HttpExchange> Start(HttpRequest request) {
        auto exchange = std::make_shared<HttpExchange>(multi_, std::move(request));
        exchanges_.push_back(exchange);
        ++requestCount;
        hasNewcomer_ = true;
        return exchange;
    }

    std::vector<std::shared_ptr<HttpExchange>> Running() {
        std::vector<std::shared_ptr<HttpExchange>> running;
        for (const auto& weak : exchanges_) {
            if (auto exchange = weak.lock(); exchange && !exchange->isDone()) {
                running.push_back(std::move(exchange));
            }
        }
        exchanges_.assign(running.begin(), running.end());
        return running;
    }

    void Poll() {
        const auto running = Running();
        if (running.empty()) return;

        const auto wait =
            std::exchange(hasNewcomer_, false) ? simulatedFirstFrameWait : simulatedFrameWait;
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (multi_ && Perform() && Time::isSimulated() &&
               std::chrono::steady_clock::now() < deadline) {
            Curl().multiPoll(multi_, nullptr, 0, 1, nullptr);
        }
        for (const auto& exchange : running) exchange->Update();
    }

private:
    /// Whether there may be more to do.
    bool Perform() {
        const auto& curl = Curl();
        int active = 0, queued = 0;
        curl.multiPerform(multi_, &active);
        while (const CURLMsg* message = curl.multiInfoRead(multi_, &queued)) {
            HttpExchange* exchange = nullptr;
            curl.easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
            exchange->OnHopEnded(message->data.result);
            if (!exchange->isDone()) ++active;
        }
        return active > 0;
    }

    /// None if libcurl cannot be loaded.
    CURLM* multi_ = nullptr;
    std::vector<std::weak_ptr<HttpExchange>> exchanges_;
    bool hasNewcomer_ = false;
};

Static<Client> client;

}  // namespace

Wait HttpTransfer::UntilDone(CancellationToken token) const {
    return Until([transfer = *this] { return transfer.isDone(); }, std::move(token));
}

const HttpResponse& HttpTransfer::response() const {
    return exchange_->response;
}

float HttpTransfer::uploadProgress() const {
    return exchange_->uploadProgress;
}

float HttpTransfer::downloadProgress() const {
    return exchange_->downloadProgress;
}

float HttpTransfer::progress() const {
    return exchange_->progress;
}

std::int64_t HttpTransfer::downloadedBytes() const {
    return exchange_->downloadedBytes;
}

void HttpTransfer::Abort() const {
    exchange_->Abort();
}

HttpTransfer Http::Start(HttpRequest request) {
    return HttpTransfer(client->Start(std::move(request)));
}

Task<HttpResponse> Http::Send(HttpRequest request, CancellationToken token, Progress progress) {
    token.ThrowIfCancelled();
    // However this task ends, it takes the only handle with it, which aborts the transfer.
    const HttpTransfer transfer = Start(std::move(request));
    while (!transfer.isDone()) {
        co_await NextFrame(token);
        if (progress) progress(transfer.progress());
    }
    HttpResponse& response = transfer.exchange_->response;
    if (!response.succeeded()) throw HttpError(std::move(response));
    co_return std::move(response);
}

int Http::requestCount() {
    return client.exists() ? client->requestCount : 0;
}

bool Http::isBusy() {
    return client.exists() && !client->Running().empty();
}

void Http::Poll() {
    if (client.exists()) client->Poll();
}
