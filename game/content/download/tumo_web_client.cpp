/*
 * Runs one HTTP request as a routine of the owner and reports by callback. Each frame it compares
 * the byte count with the last one; a change raises the progress event and moves the deadline on,
 * so a slow download can outlast the allowed pause many times over.
 */
#include "game/content/download/tumo_web_client.h"

#include "platform/calendar/date_time.h"
#include "platform/net/http.h"

namespace Tumo::Web {

void TumoWebClient::DownloadDataAsync(Callback callback) const {
    owner_->StartRoutine(DownloadDataAsyncRoutine(*this, std::move(callback)));
}

// Takes the client by value, so the routine has its own address and limits after the caller's
// client is gone.
Routine TumoWebClient::DownloadDataAsyncRoutine(TumoWebClient client, Callback callback) {
    const HttpTransfer transfer =
        Http::Start({.url = client.url_, .timeoutSeconds = static_cast<float>(client.timeout)});
    const auto patience = TimeSpan::FromSeconds(client.allowedDurationWithoutActivty);
    DateTime deadline = DateTime::UtcNow() + patience;
    std::int64_t bytes = 0;
    while (!transfer.isDone() && DateTime::UtcNow() < deadline) {
        if (transfer.downloadedBytes() != bytes) {
            bytes = transfer.downloadedBytes();
            deadline = DateTime::UtcNow() + patience;
            client.On_DownloadProgressChanged.Raise(transfer.downloadProgress());
        }
        co_await NextFrame();
    }

    if (!callback) callback = [](bool, const std::string&) {};
    const HttpResponse& response = transfer.response();
    if (DateTime::UtcNow() >= deadline) {
        callback(false, "Client stopped reciving data from server");
    } else if (response.succeeded() && response.status == 200) {
        client.On_DownloadProgressChanged.Raise(transfer.downloadProgress());
        callback(true, response.body);
    } else {
        // Any status but 200 ends here, even another successful one such as 204.
        callback(false, fmt::format("{}: {}", response.status, response.error));
    }
}

}  // namespace Tumo::Web
