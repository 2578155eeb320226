/*
 * Provides two ways to carry out IAnalytics: one forwards to AnalyticsHelper, the other turns each
 * call into a log line. Neither class holds state of its own, so all SdkAnalytics objects act on
 * the same shared client.
 */
#include "services/analytics/analytics.h"

#include "platform/core/log.h"
#include "platform/text/strings.h"
#include "services/analytics/analytics_helper.h"

namespace AnalyticsHelper = Quillnest::Analytics::AnalyticsHelper;

// Has to come before the other calls, since the helper has no client to pass them to until then.
void SdkAnalytics::Initialize(const std::string& apiKey, const std::string& appName) {
    AnalyticsHelper::InitAnalytics(apiKey, appName);
}

void SdkAnalytics::LogEvent(const std::string& eventName) {
    // The helper's default argument supplies the empty properties, so both overloads take the same
    // path.
    AnalyticsHelper::LogEvent(eventName);
}

void SdkAnalytics::LogEvent(const std::string& eventName, const AnalyticsProperties& properties) {
    AnalyticsHelper::LogEvent(eventName, properties);
}

void SdkAnalytics::SetUserProperty(const std::string& propertyName, const AnalyticsValue& value) {
    AnalyticsHelper::SetUserProperty(propertyName, value);
}

void SdkAnalytics::SetUserID(const std::string& userId) {
    AnalyticsHelper::SetUserID(userId);
}

void DebugLogAnalytics::Initialize(const std::string& apiKey, const std::string& appName) {
    // Tells only whether there is a key, so that the key itself stays out of the log.
    Log::Info("Set API Key : {}; Set Project Name : {}", apiKey.empty() ? "(none)" : "(given)",
              appName);
}

void DebugLogAnalytics::LogEvent(const std::string& eventName) {
    Log::Info("Analytics Event: {}", eventName);
}

void DebugLogAnalytics::LogEvent(const std::string& eventName,
                                 const AnalyticsProperties& properties) {
    // Properties of level 3 and won true come out as "[level] = 3, [won] = True", in the order of
    // the map.
    std::vector<std::string> pairs;
    for (const auto& [name, value] : properties)
        pairs.push_back(fmt::format("[{}] = {}", name, value.ToString()));
    Log::Info("Analytics Event: {} with properties {}", eventName, Strings::Join(pairs, ", "));
}

void DebugLogAnalytics::SetUserProperty(const std::string& propertyName,
                                        const AnalyticsValue& value) {
    Log::Info("User property: {} = {}", propertyName, value.ToString());
}

void DebugLogAnalytics::SetUserID(const std::string& userId) {
    Log::Info("Set user ID : {}", userId);
}
