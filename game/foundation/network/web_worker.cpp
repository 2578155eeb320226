/*
 * Runs web requests as routines on scene objects made for the purpose. The factory hires a worker,
 * a method such as Get or Post builds the request, and Work checks the connection, sends the
 * request, waits and passes the outcome to Finish. Finish destroys the worker before calling back,
 * so each worker is good for one request. The methods return at once; results come only through
 * the callback.
 */
#include "game/foundation/network/web_worker.h"

#include <array>

#include <fmt/format.h>

#include "game/foundation/config/service_settings.h"
#include "game/foundation/development_log.h"
#include "game/foundation/network/internet_utility.h"
#include "platform/calendar/date_time.h"
#include "platform/core/random.h"
#include "platform/net/http.h"

namespace {

constexpr float requestTimeoutSeconds = 60;
constexpr const char* offlineText = "No internet connection";
constexpr std::string_view pngSignature = "\x89PNG\r\n\x1A\n";

HttpForm WithFields(HttpForm form, const WebWorker::FormData& fields) {
    for (const auto& [name, value] : fields) form.AddField(name, value);
    return form;
}

}  // namespace

const std::string& WebWorker::heartbeatURL() {
    return ServiceSettings::current().heartbeatUrl;
}

void WebWorker::SetSupervisor(const Ref<Object>& supervisor) {
    supervisor_ = supervisor;
    // Noted now because a supervisor that is destroyed later also reads as null. Without the flag,
    // Finish could not tell a worker that lost its supervisor from one that never had any.
    isFreelanceWorker_ = !supervisor;
}

void WebWorker::Get(std::string url, OnComplete onComplete, const std::string& authToken) {
    StartRoutine(
        Work({.url = std::move(url)}, authToken, FailureText::Status, std::move(onComplete)));
}

void WebWorker::Put(std::string url, std::string jsonContent, OnComplete onComplete,
                    const std::string& authToken) {
    HttpRequest request{.method = "PUT", .url = std::move(url)};
    request.SetJson(std::move(jsonContent));
    StartRoutine(Work(std::move(request), authToken, FailureText::Body, std::move(onComplete)));
}

void WebWorker::Post(std::string url, const FormData& formData, std::string jsonContent,
                     OnComplete onComplete, const std::string& authToken) {
    HttpRequest request{.method = "POST", .url = std::move(url)};
    // The JSON wins: if there is any, formData is not sent. If both are empty, the request carries
    // an empty form.
    if (jsonContent.empty()) {
        request.SetForm(WithFields({}, formData));
    } else {
        request.SetJson(std::move(jsonContent));
    }
    StartRoutine(Work(std::move(request), authToken, FailureText::Body, std::move(onComplete)));
}

void WebWorker::PostFile(std::string url, const FormData& formData, std::string fileBuffer,
                         OnComplete onComplete, const std::string& authToken) {
    HttpForm form;
    // A PNG is known by its first eight bytes, whatever the caller believes the file to be. Other
    // content goes out under a neutral name, and an empty buffer adds no file part at all.
    if (fileBuffer.starts_with(pngSignature)) {
        form.AddFile("file", std::move(fileBuffer), "file.png", "image/png");
    } else if (!fileBuffer.empty()) {
        form.AddFile("file", std::move(fileBuffer), "file.dat");
    }
    HttpRequest request{.method = "POST", .url = std::move(url)};
    // The fields are appended to the form that already holds the file, which keeps the file in
    // front.
    request.SetMultipart(WithFields(std::move(form), formData));
    StartRoutine(Work(std::move(request), authToken, FailureText::Status, std::move(onComplete)));
}

void WebWorker::Delete(std::string url, OnComplete onComplete, const std::string& authToken) {
    StartRoutine(Work({.method = "DELETE", .url = std::move(url)}, authToken, FailureText::Status,
                      std::move(onComplete)));
}

void WebWorker::CheckInternetConnection(OnComplete onComplete) {
    StartRoutine(
        InternetUtility::CheckInternetConnection([onComplete = std::move(onComplete)](bool online) {
            onComplete(online, online ? "" : offlineText);
        }));
}

// The request, token and callback are taken by value because the routine outlives the call that
// started it; references to a caller's temporaries would dangle after the first wait.
Routine WebWorker::Work(HttpRequest request, std::string authToken, FailureText failureText,
                        OnComplete onComplete) {
    bool online = false;
    // The flag lives in this routine's frame, which stays suspended until the check has called
    // back, so the lambda can write to it by reference.
    co_await InternetUtility::CheckInternetConnection([&online](bool ok) { online = ok; });
    if (!online) co_return Finish(false, offlineText, onComplete);

    // A query may hold a key, which does not belong in a log.
    const std::string address = request.url.substr(0, request.url.find('?'));
    LogInDevelopment(
        fmt::format("{} {}: {}", DateTime::Now().Format("HH:mm"), request.method, address));
    if (!authToken.empty()) request.headers.Set("Authorization", "Bearer " + authToken);
    request.timeoutSeconds = requestTimeoutSeconds;
    // The request is moved away here, so the header and the timeout must be set before, and the
    // address needed for the later log line is a copy.
    const HttpTransfer transfer = Http::Start(std::move(request));
    co_await transfer.UntilDone();

    const HttpResponse& response = transfer.response();
    // Both tests matter: a transfer may go well and still bring another status, such as 204, which
    // counts as a failure here.
    if (response.succeeded() && response.status == 200)
        co_return Finish(true, response.body, onComplete);
    const std::string status = fmt::format("{}: {}", response.status, response.error);
    LogInDevelopment(fmt::format("{} Result: {}: {}", address, status, response.body));
    Finish(false, failureText == FailureText::Body ? response.body : status, onComplete);
}

// All three exits of Work come through here: offline, success and failure. The callback runs if
// there never was a supervisor or if it still exists; an empty callback is skipped.
void WebWorker::Finish(bool ok, const std::string& text, const OnComplete& onComplete) {
    // First, since the callback may throw.
    Seppuku();
    if (!isFreelanceWorker_ && !supervisor_) {
        LogInDevelopment("Employeer no longer exsists, worker silently commited seppuku");
    } else if (onComplete) {
        onComplete(ok, text);
    }
}

Ref<WebWorker> WebWorkerFactory::HireWorker(const Ref<Object>& supervisor) {
    constexpr std::array names{"Alf", "Ben", "Carl", "Dan", "Ed", "Fred", "Gus", "Hal"};
    RandomGenerator random = Random::Fresh();
    const char* name = random.Pick(names);
    // The number is random and not checked against other workers, so two may share a name; do not
    // look a worker up by it.
    const auto object =
        SceneObject::Create(fmt::format("Web-Worker {} #{}", name, random.Range(100, 1000)));
    const auto worker = object->Add<WebWorker>();
    worker->SetSupervisor(supervisor);
    // The worker idles until it is given a request. A caller that gives it none, or only the
    // connection check, has to end it with Seppuku.
    return worker;
}
