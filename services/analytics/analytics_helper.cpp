/*
 * Puts a start-up sequence in front of the one AnalyticsClient. The shared state moves from
 * NotInitialized through Pending to Initialized, and LogEvent drops, holds or forwards an event
 * accordingly. User properties and the user ID are not held: they go through only once api() has a
 * client.
 */
#include "services/analytics/analytics_helper.h"

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/device/device.h"
#include "services/analytics/analytics_client.h"
#include "services/buildenv/app_info_utility.h"

namespace Quillnest::Analytics::AnalyticsHelper {
namespace {

/// If the start fails, events are held for ever.
constexpr std::size_t maxPendingEvents = 256;

enum class InitializationState { NotInitialized, Pending, Initialized };

struct State {
    Ref<AnalyticsClient> sdkInstance;
    std::string appName;
    std::vector<std::pair<std::string, AnalyticsProperties>> pendingEvents;
    InitializationState initializationState = InitializationState::NotInitialized;
};

Static<State> state;

// Works only once sdkInstance is set, since SetUserProperty silently drops values without it.
void SetDefaultUserProperties() {
    const AppFacts& app = Device::app();
    SetUserProperty("app_name", state->appName);
    SetUserProperty("app_version", app.version);
    SetUserProperty("app_identifier", app.identifier);
    SetUserProperty("app_installer_name", app.installerName);
    SetUserProperty("app_install_mode", app.installMode);
    SetUserProperty("app_bundle_id", AppInfoUtility::GetBundleId());
    SetUserProperty("app_full_version", AppInfoUtility::GetFullVersion());
    SetUserProperty("app_is_debug_build", app.isDevelopment);
}

void ResolvePendingEvents() {
    // Takes the list out before walking it, so a LogEvent call cannot alter it meanwhile. The
    // state must be Initialized by now, or the events would be held again.
    for (const auto& [name, properties] : std::exchange(state->pendingEvents, {}))
        LogEvent(name, properties);
}

void ContinueInit(const std::string& apiKey) {
    AnalyticsClient& client = AnalyticsClient::instance();
    state->sdkInstance = &client;
    // Both switches are set before Start, which may already log an event.
    client.logging = Device::app().isDevelopment;
    client.coppaControl = true;
    client.Start(apiKey);
    // Comes before the held events are released, because the client copies the user's properties
    // into each event as it is logged.
    SetDefaultUserProperties();
    state->initializationState = InitializationState::Initialized;
    Log::Info("Analytics initialization completed");
    ResolvePendingEvents();
}

}  // namespace

void InitAnalytics(const std::string& apiKey, const std::string& appName) {
    // Stored first, because the start reads it for the "app_name" property.
    state->appName = appName;
    InitAnalytics(apiKey);
}

void InitAnalytics(const std::string& apiKey) {
    // Also turns away a call made during the start, and its key is ignored.
    if (state->initializationState != InitializationState::NotInitialized) return;
    state->initializationState = InitializationState::Pending;
    ContinueInit(apiKey);
}

void LogEvent(const std::string& eventName, const AnalyticsProperties& properties) {
    if (state->initializationState == InitializationState::Initialized) {
        // During the start, a subscriber to the client's onEvent may call this, and its event is
        // then held below. With 256 held, the next is dropped.
        if (api()) api()->LogEvent(eventName, properties);
    } else if (state->initializationState == InitializationState::Pending &&
               state->pendingEvents.size() < maxPendingEvents) {
        state->pendingEvents.emplace_back(eventName, properties);
    }
}

void SetUserProperty(const std::string& propertyName, const AnalyticsValue& value) {
    if (api()) api()->SetUserProperty(propertyName, value);
}

void SetUserID(const std::string& userId) {
    if (api()) api()->SetUserId(userId);
}

Ref<AnalyticsClient> api() {
    return state->sdkInstance;
}

const std::string& appName() {
    return state->appName;
}

}  // namespace Quillnest::Analytics::AnalyticsHelper
