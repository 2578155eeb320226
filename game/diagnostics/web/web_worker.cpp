/*
 * Carries out one web request on an object made for it. HireWorker creates the object and sets its
 * supervisor, Get starts the routine, and the routine checks the connection, sends, destroys the
 * object and calls back last. A worker is therefore good for a single Get.
 */
#include "game/diagnostics/web/web_worker.h"

#include <array>

#include <fmt/format.h>

#include "game/foundation/config/service_settings.h"
#include "game/foundation/network/internet_utility.h"
#include "platform/core/random.h"
#include "platform/net/http.h"

const std::string& WebWorker::heartbeatURL() {
    return ServiceSettings::current().heartbeatUrl;
}

void WebWorker::SetSupervisor(const Ref<Object>& supervisor) {
    supervisor_ = supervisor;
    // Kept apart from the reference, which is empty both for a worker that never had a supervisor
    // and for one whose supervisor is gone. Only the first may still call back.
    isFreelanceWorker_ = !supervisor;
}

void WebWorker::Get(std::string url, OnComplete onComplete, const std::string& authToken) {
    HttpRequest request{.url = std::move(url)};
    if (!authToken.empty()) request.headers.Set("Authorization", "Bearer " + authToken);
    StartRoutine(Work(std::move(request), std::move(onComplete)));
}

Routine WebWorker::Work(HttpRequest request, OnComplete onComplete) {
    bool ok = false;
    // Stays the answer if the check finds no connection; otherwise it is overwritten below.
    std::string text = "No internet connection";
    co_await InternetUtility::CheckInternetConnection([&ok](bool online) { ok = online; });
    if (ok) {
        const HttpTransfer transfer = Http::Start(std::move(request));
        co_await transfer.UntilDone();
        const HttpResponse& response = transfer.response();
        // Only 200 will do: a 204 counts as failed, and the text is then the status and the error
        // instead of the body.
        ok = response.succeeded() && response.status == 200;
        text = ok ? response.body : fmt::format("{}: {}", response.status, response.error);
    }
    sceneObject()->Destroy();
    if (onComplete && (isFreelanceWorker_ || supervisor_)) onComplete(ok, text);
}

Ref<WebWorker> WebWorkerFactory::HireWorker(const Ref<Object>& supervisor) {
    constexpr std::array names{"Alf", "Ben", "Carl", "Dan", "Ed", "Fred", "Gus", "Hal"};
    RandomGenerator random = Random::Fresh();
    const char* name = random.Pick(names);
    const auto object =
        SceneObject::Create(fmt::format("Web-Worker {} #{}", name, random.Range(100, 1000)));
    const auto worker = object->Add<WebWorker>();
    worker->SetSupervisor(supervisor);
    return worker;
}
