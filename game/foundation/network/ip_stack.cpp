/*
 * Looks up the device's whereabouts through the game's web API and turns the JSON answer into
 * nested structs. IPLookup hires a worker, ReadAnswer parses what it brings, and the caller gets
 * an optional that is empty after any failure. Each struct lists its members in Describe, which
 * ties them to their JSON names.
 */
#include "game/foundation/network/ip_stack.h"

#include "game/foundation/config/service_settings.h"
#include "game/foundation/network/web_worker.h"
#include "platform/core/log.h"
#include "platform/storage/json.h"

namespace IPStack {
namespace {

std::optional<IPStackResponse> ReadAnswer(const std::string& text) {
    Log::Info(text);
    try {
        return ReadJson<std::optional<IPStackResponse>>(text);
    } catch (const FormatError&) {
        // Malformed text ends up the same as a failed request, so callers have one case to handle.
        return std::nullopt;
    }
}

}  // namespace

// The quoted names here and below are those of the JSON, so a member can be renamed freely but its
// string cannot.
void IPStackLanguage::Describe(JsonFields& f) {
    f("code", code);
    f("name", name);
    f("native", native);
}

void IPStackLocation::Describe(JsonFields& f) {
    f("geoname_id", geoname_id);
    f("capital", capital);
    f("languages", languages);
    f("country_flag", country_flag);
    f("country_flag_emoji", country_flag_emoji);
    f("country_flag_emoji_unicode", country_flag_emoji_unicode);
    f("calling_code", calling_code);
    f("is_eu", is_eu);
}

void IPStackTimeZone::Describe(JsonFields& f) {
    f("id", id);
    f("current_Time", current_Time);
    f("gmt_offset", gmt_offset);
    f("code", code);
    f("is_daylight_saving", is_daylight_saving);
}

void IPStackCurrency::Describe(JsonFields& f) {
    f("code", code);
    f("name", name);
    f("plural", plural);
    f("symbol", symbol);
    f("symbol_native", symbol_native);
}

void IPStackConnection::Describe(JsonFields& f) {
    f("asn", asn);
    f("isp", isp);
}

void IPStackResponse::Describe(JsonFields& f) {
    f("ip", ip);
    f("type", type);
    f("continent_code", continent_code);
    f("continent_name", continent_name);
    f("country_code", country_code);
    f("country_name", country_name);
    f("region_code", region_code);
    f("region_name", region_name);
    f("city", city);
    f("zip", zip);
    f("latitude", latitude);
    f("longitude", longitude);
    f("location", location);
    f("time_zone", time_zone);
    f("currency", currency);
    f("connection", connection);
}

std::string IPStackResponse::ToString() const {
    return WriteJson(*this);
}

std::string IPStackAPI::url() {
    // The path is appended as it stands, so webApiUrl has to end in a slash.
    return ServiceSettings::current().webApiUrl + "api/ip/lookup";
}

void IPStackAPI::IPLookup(std::function<void(const std::optional<IPStackResponse>&)> onComplete) {
    // The worker has no supervisor, so it calls back even if the asker is gone by then; what
    // onComplete captures must last that long.
    WebWorkerFactory::HireWorker()->Get(url(), [onComplete](bool ok, const std::string& text) {
        // After a failure the text is an error message, not JSON, and is not parsed.
        const auto response = ok ? ReadAnswer(text) : std::nullopt;
        if (onComplete) onComplete(response);
    });
}

// The flag covers the EU; the four codes add Norway, Iceland, Liechtenstein and the United
// Kingdom, which are outside it. They count even when the answer has no location.
bool IPStackUtil::IsGDPRCountry(const IPStackResponse& response) {
    const std::string& code = response.country_code;
    return (response.location && response.location->is_eu) || code == "NO" || code == "IS" ||
           code == "LI" || code == "GB";
}

}  // namespace IPStack
