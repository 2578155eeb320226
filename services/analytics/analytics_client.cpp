/*
 * Queues events in memory and posts them in batches from a single coroutine. LogEvent stamps each
 * event with the time and the user's present state, tells the subscribers, and starts SendBatches
 * if it is not running. SendBatches waits until the batch is due or hurry_ is set, and removes
 * events only once the service has accepted or finally refused them.
 */
#include "services/analytics/analytics_client.h"

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/runtime/application.h"
#include "platform/storage/json.h"

namespace {

constexpr float timeoutSeconds = 20;

Static<std::shared_ptr<AnalyticsClient>> shared{[] { return std::make_shared<AnalyticsClient>(); }};

Json ObjectOf(const AnalyticsProperties& properties) {
    Json object = Json::object();
    for (const auto& [name, property] : properties) {
        // Keeps each value's own type in the JSON, so that a truth value does not become the text
        // "True" as it would through ToString.
        object[name] = std::visit([](const auto& value) { return Json(value); }, property.value);
    }
    return object;
}

/// A batch that the service has refused would be refused again.
bool IsWorthRetrying(const HttpResponse& response) {
    // A 503 keeps the batch for another try, while a 400 gives it up. It is false after a success
    // as well, so SendBatches removes those events by the same path.
    return response.status == 0 || response.status == 429 || response.status >= 500;
}

}  // namespace

void AnalyticsClient::Settings::Describe(JsonFields& f) {
    f("url", url);
    f("apiKey", apiKey);
}

AnalyticsClient& AnalyticsClient::instance() {
    return **shared;
}

void AnalyticsClient::Start(const std::string& apiKey) {
    // A later call can still supply the key if the earlier ones were empty.
    if (apiKey_.empty()) apiKey_ = apiKey;
    // Set before the session event below, which LogEvent would otherwise drop. It also keeps a
    // second call from subscribing again.
    if (std::exchange(started_, true)) return;
    Application::onPause.Subscribe(this, &AnalyticsClient::OnPause);
    if (trackSessionEvents) LogEvent("session_start");
}

void AnalyticsClient::LogEvent(const std::string& name, const AnalyticsProperties& properties) {
    if (!started_) return;
    Record record{name, DateTime::UtcNow(), properties, userId_, userProperties_};
    // Subscribers come before the checks on address, key and room, and before the record is moved
    // into the queue.
    onEvent.Raise(record);
    if (settings.url.empty() || key().empty() || unsent_.size() >= maxUnsent) return;
    unsent_.push_back(std::move(record));
    // Equal, not at least: when sending fails and more than 50 events wait, each new one would
    // otherwise cut short the pause before the next try.
    if (unsent_.size() == batchSize) hurry_ = true;
    if (!sending_) SendBatches().Forget();
}

void AnalyticsClient::SetUserProperty(const std::string& name, const AnalyticsValue& value) {
    userProperties_.Set(name, value);
    // A plain set makes the property an ordinary one again, so it leaves the list sent as
    // set-once.
    std::erase(setOnce_, name);
}

void AnalyticsClient::SetUserProperties(const AnalyticsProperties& properties) {
    for (const auto& [name, value] : properties) SetUserProperty(name, value);
}

void AnalyticsClient::SetOnceUserProperty(const std::string& name, const AnalyticsValue& value) {
    if (userProperties_.Contains(name)) return;
    userProperties_.Set(name, value);
    setOnce_.push_back(name);
}

void AnalyticsClient::ClearUserProperties() {
    userProperties_.Clear();
    setOnce_.clear();
}

void AnalyticsClient::OnPause(bool paused) {
    if (trackSessionEvents) LogEvent(paused ? "session_end" : "session_start");
    // Sends what waits before the app is suspended. With no coroutine running, the flag would
    // linger and rush a later batch.
    if (paused && sending_) hurry_ = true;
}

Task<> AnalyticsClient::SendBatches() {
    sending_ = true;
    while (!unsent_.empty()) {
        const double due = Time::realTime() + batchSeconds;
        co_await Until([this, due] { return hurry_ || Time::realTime() >= due; });
        // Cleared before the transfer, so that a request for haste made during it counts for the
        // next round.
        hurry_ = false;

        // Fixed before the transfer: new events join at the back meanwhile, so erasing the first
        // count removes just those posted. Of 120 events, 50 go, the remaining 70 hurry the next
        // 50, and the last 20 wait for their time.
        const std::size_t count = std::min(unsent_.size(), batchSize);
        HttpRequest request{
            .method = "POST", .url = settings.url, .timeoutSeconds = timeoutSeconds};
        const HttpTransfer transfer = Http::Start(request.SetJson(WriteBatch(count)));
        co_await transfer.UntilDone();

        const HttpResponse& response = transfer.response();
        if (logging)
            Log::Info("Analytics batch of {}: {}", count,
                      response.succeeded() ? "sent" : response.error);
        // Leaves the events at the front and waits anew, up to batchSeconds, before the next try.
        if (IsWorthRetrying(response)) continue;
        unsent_.erase(unsent_.begin(), unsent_.begin() + count);
        if (unsent_.size() >= batchSize) hurry_ = true;
    }
    sending_ = hurry_ = false;
}

// Takes events from the front without removing them, so count must not exceed the size of the
// queue.
std::string AnalyticsClient::WriteBatch(std::size_t count) const {
    Json batch = {{"apiKey", key()}, {"installId", Device::InstallId()}, {"setOnce", setOnce_}};
    if (!coppaControl) {
        const DeviceFacts& device = Device::facts();
        batch["device"] = {
            {"os", device.operatingSystem}, {"model", device.model}, {"locale", device.locale}};
    }
    for (std::size_t i = 0; i < count; i++) {
        const Record& record = unsent_[i];
        batch["events"].push_back({{"name", record.name},
                                   {"time", record.time.ToIso8601()},
                                   {"properties", ObjectOf(record.properties)},
                                   {"userId", record.userId},
                                   {"userProperties", ObjectOf(record.userProperties)}});
    }
    return WriteJson(batch);
}
