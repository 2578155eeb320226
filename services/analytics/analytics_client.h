#pragma once

#include <deque>
#include <string>

#include "platform/async/task.h"
#include "platform/calendar/date_time.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/storage/json_fwd.h"
#include "services/analytics/analytics_value.h"

/// The one client of the analytics service, which the game and the framework share. With an address
/// and a key it posts events in batches, and tries again when that fails. Without, it sends
/// nothing. Events are kept in memory only.
class AnalyticsClient final : public Object {
public:
    struct Settings {
        std::string url;
        std::string apiKey;

        void Describe(JsonFields& f);
    };

    /// An event, with the user as they were when it happened.
    struct Record {
        std::string name;
        DateTime time;
        AnalyticsProperties properties;
        std::string userId;
        AnalyticsProperties userProperties;
    };

    static constexpr float batchSeconds = 30;
    static constexpr std::size_t batchSize = 50;
    /// Beyond this many unsent events, new ones are dropped.
    static constexpr std::size_t maxUnsent = 1000;

    static AnalyticsClient& instance();

    Settings settings;
    /// Whether it tells the log how each batch went.
    bool logging = false;
    /// Children's privacy: batches say nothing of the device.
    bool coppaControl = false;
    /// Whether coming to and leaving the foreground are events.
    bool trackSessionEvents = false;
    /// For each event after the start, be it sent or not.
    Event<const Record&> onEvent;

    /// Events before this are dropped. The first key given stands in for the one in the settings.
    void Start(const std::string& apiKey);
    void LogEvent(const std::string& name, const AnalyticsProperties& properties = {});

    const std::string& userId() const { return userId_; }
    void SetUserId(std::string userId) { userId_ = std::move(userId); }

    const AnalyticsProperties& userProperties() const { return userProperties_; }
    void SetUserProperty(const std::string& name, const AnalyticsValue& value);
    void SetUserProperties(const AnalyticsProperties& properties);
    /// Leaves a value that the property has already. The service is told to do the same.
    void SetOnceUserProperty(const std::string& name, const AnalyticsValue& value);
    void ClearUserProperties();

private:
    const std::string& key() const { return apiKey_.empty() ? settings.apiKey : apiKey_; }
    void OnPause(bool paused);
    Task<> SendBatches();
    std::string WriteBatch(std::size_t count) const;

    std::string apiKey_;
    std::string userId_;
    AnalyticsProperties userProperties_;
    std::vector<std::string> setOnce_;
    std::deque<Record> unsent_;
    bool started_ = false;
    bool sending_ = false;
    bool hurry_ = false;
};
