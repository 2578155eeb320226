#pragma once

#include <string>

#include "services/analytics/analytics_value.h"

/// Where screens and services tell what happens. No call reports a failure to send.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void Initialize(const std::string& apiKey, const std::string& appName) = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const AnalyticsProperties& properties) = 0;
    virtual void SetUserProperty(const std::string& propertyName, const AnalyticsValue& value) = 0;
    virtual void SetUserID(const std::string& userId) = 0;
};

/// Passes everything on to the analytics client, by way of AnalyticsHelper.
class SdkAnalytics final : public IAnalytics {
public:
    void Initialize(const std::string& apiKey, const std::string& appName) override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const AnalyticsProperties& properties) override;
    void SetUserProperty(const std::string& propertyName, const AnalyticsValue& value) override;
    void SetUserID(const std::string& userId) override;
};

/// Writes a line to the log for each call, and sends nothing.
class DebugLogAnalytics final : public IAnalytics {
public:
    void Initialize(const std::string& apiKey, const std::string& appName) override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const AnalyticsProperties& properties) override;
    void SetUserProperty(const std::string& propertyName, const AnalyticsValue& value) override;
    void SetUserID(const std::string& userId) override;
};
