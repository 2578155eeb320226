/*
 * Tests what analytics sends, what it writes to the log and how a launch parameter is read. The
 * sending tests log events through SdkAnalytics and then run time past the batch interval, since
 * events are posted in batches and not at once. The address is a setting of the shared
 * AnalyticsClient instance, which only the batch test points at a local back end.
 */
#include "services/analytics/analytics.h"

#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/storage/json.h"
#include "services/analytics/analytics_client.h"
#include "services/buildenv/app_info_utility.h"
#include "tests/backend/backend.h"
#include "tests/harness/app_test.h"

namespace {

using AnalyticsTest = AppTest;

TEST_F(AnalyticsTest, AsShippedNothingIsSent) {
    SdkAnalytics().Initialize("key", "Tumo");
    SdkAnalytics().LogEvent("Played");
    // One second past the interval, so a batch would have had time to go out. No address is set in
    // this test.
    RunFor(AnalyticsClient::batchSeconds + 1);
    EXPECT_EQ(Http::requestCount(), 0);
}

TEST_F(AnalyticsTest, EventsAfterTheStartArePostedInBatchesUntilTheyArrive) {
    Backend backend;
    backend.Route("POST", "/events", BackendResponse{});
    // The first post is answered with 503, which forces the client to send the batch again.
    backend.Inject({.times = 1, .status = 503});
    AnalyticsClient::instance().settings.url = backend.url("/events");

    SdkAnalytics analytics;
    analytics.LogEvent("Too early");
    analytics.Initialize("key", "Tumo");
    analytics.SetUserID("parent");
    analytics.LogEvent("Played", {{"level", 3}, {"share", 0.1f}, {"won", true}, {"word", "sun"}});
    analytics.LogEvent("Left");
    // Four intervals leave time for the refused post and its repeat, and for a wrong third one to
    // show up in the count.
    RunFor(4 * AnalyticsClient::batchSeconds);

    ASSERT_EQ(backend.requests().size(), 2u);
    // The repeat, which must still hold both events. "Too early" was logged before Initialize and
    // is not among them.
    Json batch = ParseJson(backend.requests()[1].body);
    EXPECT_EQ(batch["apiKey"], "key");
    EXPECT_FALSE(batch.contains("device"));
    ASSERT_EQ(batch["events"].size(), 2u);
    Json event = batch["events"][0];
    // The share goes in as a float and must come out as 0.1, not with the extra digits that
    // widening to double brings, 0.10000000149.
    EXPECT_EQ(WriteJson(event["properties"]), R"({"level":3,"share":0.1,"won":true,"word":"sun"})");
    EXPECT_EQ(event["userId"], "parent");
    EXPECT_EQ(event["userProperties"]["app_bundle_id"], Device::app().identifier);
    EXPECT_EQ(event["userProperties"]["app_full_version"],
              fmt::format("{} ({})", Device::app().version, Device::app().versionCode));
}

TEST_F(AnalyticsTest, TheDebugLogShowsEventsButNotTheKey) {
    DebugLogAnalytics analytics;
    analytics.Initialize("secret", "Tumo");
    analytics.LogEvent("E", {{"x", 1}, {"y", "z"}, {"ok", true}});
    // A bool is written as True, with a capital, unlike the JSON above.
    EXPECT_TRUE(Logged("Analytics Event: E with properties [x] = 1, [y] = z, [ok] = True"));
    EXPECT_FALSE(Logged("secret"));
}

TEST_F(AnalyticsTest, ALaunchParameterIsFoundByItsWholeName) {
    // Case is ignored and no question mark is needed, but "ba" must not count as "a". A parameter
    // with an empty value gives an empty string, while an absent one gives nullopt.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"app://x?a=1&b=2", "1"}, {"app://x?A=1", "1"},      {"app://x?a=", ""},
        {"app://a=4", "4"},       {"app://x?ba=7&a=8", "8"}, {"app://x?ba=7", std::nullopt},
        {"", std::nullopt}};
    for (const auto& [url, value] : cases) {
        Device::Start(true, url);
        EXPECT_EQ(AppInfoUtility::ExtractLaunchParameter("a"), value) << url;
    }
}

}  // namespace
