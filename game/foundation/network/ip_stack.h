#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/calendar/date_time.h"
#include "platform/storage/json_fwd.h"

/// Where in the world the device is, as the game's web API tells from its address. The service may
/// leave out any member of its answer.
namespace IPStack {

struct IPStackLanguage {
    std::string code, name, native;
    void Describe(JsonFields& f);
};

struct IPStackLocation {
    int geoname_id = 0;
    std::string capital;
    std::vector<IPStackLanguage> languages;
    std::string country_flag, country_flag_emoji, country_flag_emoji_unicode, calling_code;
    bool is_eu = false;
    void Describe(JsonFields& f);
};

struct IPStackTimeZone {
    std::string id;
    DateTime current_Time;
    int gmt_offset = 0;
    std::string code;
    bool is_daylight_saving = false;
    void Describe(JsonFields& f);
};

struct IPStackCurrency {
    std::string code, name, plural, symbol, symbol_native;
    void Describe(JsonFields& f);
};

struct IPStackConnection {
    std::string asn, isp;
    void Describe(JsonFields& f);
};

struct IPStackResponse {
    std::string ip, type, continent_code, continent_name, country_code, country_name;
    std::string region_code, region_name, city, zip;
    double latitude = 0, longitude = 0;
    std::optional<IPStackLocation> location;
    std::optional<IPStackTimeZone> time_zone;
    std::optional<IPStackCurrency> currency;
    std::optional<IPStackConnection> connection;

    /// As JSON.
    std::string ToString() const;
    void Describe(JsonFields& f);
};

namespace IPStackAPI {
std::string url();
/// Calls back once: with the answer, or with nothing if there was none that could be read.
void IPLookup(std::function<void(const std::optional<IPStackResponse>&)> onComplete);
}  // namespace IPStackAPI

namespace IPStackUtil {
/// Whether the European data-protection rules hold there.
bool IsGDPRCountry(const IPStackResponse& response);
}  // namespace IPStackUtil

}  // namespace IPStack
