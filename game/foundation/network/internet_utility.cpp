/*
 * Tests the connection with a single timed request, builds the alert for when there is none, and
 * picks the server address from the build variation. The check and the alert are independent: a
 * caller runs the first and decides whether to show the second.
 */
#include "game/foundation/network/internet_utility.h"

#include "game/foundation/alerts/alert_config.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/network/web_worker.h"
#include "game/foundation/scenes/scene_manager.h"
#include "platform/core/log.h"
#include "platform/net/http.h"

namespace {
constexpr float heartbeatTimeoutSeconds = 15;
}

Routine InternetUtility::CheckInternetConnection(std::function<void(bool)> action) {
    const HttpTransfer heartbeat =
        Http::Start({.url = WebWorker::heartbeatURL(), .timeoutSeconds = heartbeatTimeoutSeconds});
    co_await heartbeat.UntilDone();
    // Called on success and failure alike, and before the routine ends, so whoever awaits the
    // routine can read the result straight afterwards, as WebWorker::Work does.
    action(heartbeat.response().succeeded());
}

void InternetUtility::NoInternetError(bool reload, std::function<void()> onRetry) {
    const auto retry = [reload, onRetry = std::move(onRetry)] {
        Log::Error("No internet connection!");
        // A reload wins over onRetry, which is then not called. With neither, the button only
        // logs.
        if (reload) {
            Tumo::SceneManagement::SceneManager::LoadScene(SceneId::Boot, false);
        } else if (onRetry) {
            onRetry();
        }
    };
    Tumo::UI::Alerts::AlertConfig("Generic.Alert.LanguagePack.NoInternet",
                                  "Generic.Alert.LanguagePack.NoInternetDescription")
        .AddButton("Generic.Alert.Retry", retry)
        .Show();
}

std::string InternetUtility::GetServerURL() {
    const Globals::WebConstants& web = Globals::webConstants();
    return Globals::currentBuildVariation()->useLocalHost ? web.localHostUrl
                                                          : web.tumoCloudServiceUrl;
}
