/*
 * Starts the framework in a fixed order and passes small requests on to the services that the
 * manager holds. Initialize brings up the texts, the session and the launch link one after
 * another, and Initialized() turns true only at its end. The app events read both Settings and
 * Session, so neither may be missing when the first is sent. Disposables collects what must end
 * together with the manager.
 */
#include "family/shell/family_manager.h"

#include "family/accounts/access/login_access.h"
#include "family/accounts/backend/status_providers.h"
#include "family/accounts/session/session.h"
#include "family/shell/core/deep_link_manager.h"
#include "family/shell/core/product_settings.h"
#include "family/shell/navigation/ui_compatibility_manager.h"
#include "platform/async/task_combinators.h"
#include "platform/async/wait.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/runtime/application.h"
#include "services/analytics/analytics.h"
#include "services/buildenv/app_info_utility.h"

namespace {

// For a step that the app can do without.
Task<> LoggingFailure(Task<> step) {
    // Waits for the end without rethrowing, so the error can be logged and the caller goes on.
    co_await EndOf(step);
    if (step.failed()) Log::Exception(step.error());
}

}  // namespace

Task<> ZevrinFamilyManager::Initialize() {
    if (!Settings) {
        throw InvalidOperationError(fmt::format("No settings found with resource path {}",
                                                ZevrinFamilyProductSettings::ResourcePath));
    }
    // A failure here is only logged. One in the localization step below ends Initialize, and
    // initialized_ stays false.
    co_await LoggingFailure(Device::StartRemoteServices());
    co_await LocalizationProvider->Initialize();
    // The dialog providers must have started before a link's listener asks for one.
    co_await NextFrame(destroyToken());

    // Must come before the first event, which reports the session count.
    LoginAccessController->LoadSession();
    LogAppEvent("Open App");
    onGoToGame.Subscribe(this, &ZevrinFamilyManager::ReportFirstGameStart);
    // A launch without the parameter leaves this empty, which GoToGameOrAppsHub reads as "not
    // opened by a sibling app".
    ReferrerApp = AppInfoUtility::ExtractLaunchParameter(
                      Zevrin::Family::DeepLink::DeepLinkParameters::ReferrerApp)
                      .value_or("");
    Application::onQuitting.Subscribe(this, [this] { LogAppEvent("Close App"); });
    co_await LoggingFailure(DeepLinkManager->HandleLaunchUrl());
    // Reached even when the launch link could not be handled, since that failure is only logged.
    initialized_ = true;
}

std::string ZevrinFamilyManager::LocalizeText(std::string_view key, const Arguments& args) const {
    return LocalizationProvider->LocalizeText(key, args);
}

bool ZevrinFamilyManager::IsInternetReachable() const {
    return InternetReachabilityProvider->IsInternetReachable();
}

Task<> ZevrinFamilyManager::ShowUIModal(Ref<Object> source, CancellationToken token,
                                        Progress progress) {
    return UICompatibilityManager->ShowUIModal(source, token, progress);
}

Task<> ZevrinFamilyManager::CloseUIModal(Ref<Object> source, CancellationToken token,
                                         Progress progress) {
    return UICompatibilityManager->CloseUIModal(source, token, progress);
}

void ZevrinFamilyManager::OnDestroy() {
    for (const Disposable& disposable : Disposables) disposable.Dispose();
}

void ZevrinFamilyManager::LogAppEvent(const std::string& name) const {
    Analytics->LogEvent(name, {{"app_name", Settings->zevrinAppName},
                               {"app_version", Device::app().version},
                               {"session_count", Session->data.sessionCount}});
}

void ZevrinFamilyManager::ReportFirstGameStart() {
    // Leaves the event first, so that later entries into the game are not reported again.
    onGoToGame.Unsubscribe(this, &ZevrinFamilyManager::ReportFirstGameStart);
    Analytics->LogEvent("Start Game", {{"session_count", Session->data.sessionCount}});
}
