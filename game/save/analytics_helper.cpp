/*
 * Sets up the shared analytics client and decides who may use it. InitAnalytics wraps
 * ContinueInit, which configures the client, sends the user properties, starts it and only then
 * marks it as initialized. Other code gets the client through GetAPI, which hands out an empty
 * reference while no client is set or no profile exists, unless the caller overrides the profile
 * check.
 */
#include "game/save/analytics_helper.h"

#include "game/foundation/config/diagnostics_settings.h"
#include "game/foundation/development_log.h"
#include "game/save/save_manager.h"
#include "platform/device/device.h"
#include "services/analytics/analytics_helper.h"

namespace Tumo::AnalyticsManagement {

void AnalyticsHelper::InitAnalytics() {
    // Only exceptions derived from std::exception end here; after one, isInitialized_ keeps the
    // value it had.
    try {
        ContinueInit();
    } catch (const std::exception& error) {
        LogInDevelopment(std::string("TRY/CATCH Exception in AnalyticsHelper: ") + error.what());
    }
}

Ref<AnalyticsClient> AnalyticsHelper::GetAPI(bool overrideAccountAndProfilesExists) {
    if (sdkInstance_ && MayLogAnalytics(overrideAccountAndProfilesExists)) return sdkInstance_;
    return {};
}

bool AnalyticsHelper::MayLogAnalytics(bool overrideAccountAndProfilesExists) {
    return overrideAccountAndProfilesExists || SaveManager::ProfilesExist();
}

void AnalyticsHelper::ContinueInit() {
    const bool inDevelopment = Device::app().isDevelopment || Device::app().isEditor;
    // Has to come before SetUserProperties, which reaches the client through GetAPI and would
    // otherwise return without setting anything.
    sdkInstance_ = &AnalyticsClient::instance();
    sdkInstance_->logging = inDevelopment;
    sdkInstance_->coppaControl = true;
    sdkInstance_->trackSessionEvents = true;
    SetUserProperties();
    const DiagnosticsSettings& settings = DiagnosticsSettings::current();
    sdkInstance_->Start(inDevelopment ? settings.analyticsExperimentalApiKey
                                      : settings.analyticsProductionApiKey);
    *isInitialized_ = true;
}

void AnalyticsHelper::SetUserProperties() {
    // Without the override, so the properties are skipped as long as there are no profiles.
    const auto api = GetAPI(false);
    if (!api) return;
    api->SetUserProperties({{"app_name", Quillnest::Analytics::AnalyticsHelper::appName()},
                            {"app_version", Device::app().version},
                            {"app_identifier", Device::app().identifier}});
}

}  // namespace Tumo::AnalyticsManagement
