#pragma once

#include <string>

#include "platform/core/ref.h"
#include "services/analytics/analytics_value.h"

class AnalyticsClient;

/// Starts the analytics client once, in children's-privacy mode and with the user properties that
/// describe the app. What comes before the start is dropped; events during it are held until it
/// ends.
namespace Quillnest::Analytics::AnalyticsHelper {

/// Only the first call starts anything, but each one sets the name.
void InitAnalytics(const std::string& apiKey, const std::string& appName);
void InitAnalytics(const std::string& apiKey);

void LogEvent(const std::string& eventName, const AnalyticsProperties& properties = {});
void SetUserProperty(const std::string& propertyName, const AnalyticsValue& value);
void SetUserID(const std::string& userId);

/// Empty before the start.
Ref<AnalyticsClient> api();
const std::string& appName();

}  // namespace Quillnest::Analytics::AnalyticsHelper
