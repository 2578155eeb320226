/*
 * Puts together the zone's abbreviation from libc and its region from the first source that names
 * one: TZ, then /etc/timezone, then the target of /etc/localtime.
 */
#include "platform/device/time_zone.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace {

std::string RegionOf(std::string zone) {
    // POSIX lets TZ begin with a colon, which is no part of the name.
    if (zone.starts_with(':')) zone.erase(0, 1);
    const std::size_t under = zone.find("zoneinfo/");
    // The 9 is the length of "zoneinfo/": "/usr/share/zoneinfo/Asia/Tokyo" gives "Asia/Tokyo".
    return under == std::string::npos ? zone : zone.substr(under + 9);
}

std::string SystemRegion() {
    if (const char* zone = std::getenv("TZ"); zone && *zone) return RegionOf(zone);
    std::ifstream named("/etc/timezone");
    if (std::string line; std::getline(named, line) && !line.empty()) return line;
    std::error_code error;
    const auto target = std::filesystem::read_symlink("/etc/localtime", error);
    return error ? "" : RegionOf(target.string());
}

}  // namespace

TimeZone TimeZone::Current() {
    // localtime_r need not look at TZ itself, so this makes it heed the present value.
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {.abbreviation = local.tm_zone ? local.tm_zone : "", .region = SystemRegion()};
}
