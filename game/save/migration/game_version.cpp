/*
 * Turns a dotted version into a single number that can be compared.
 */
#include "game/save/migration/game_version.h"

#include <fmt/format.h>

#include "platform/text/strings.h"

void GameVersion::ParseGameVersion(std::string_view raw) {
    major_ = minor_ = patch_ = versionInt_ = -1;
    const auto parts = Strings::Split(raw, ".");
    if (parts.size() < 3) return;

    std::string digits;
    // Padding keeps the order right: "6.0.7" gives 060007 and "6.0.10" gives 060010, where bare
    // digits would make 607 and 6010, and "6.1.0" only 610.
    for (const std::string& part : parts) digits += fmt::format("{:0>2}", part);
    const auto major = Strings::ParseInt(parts[0]);
    const auto minor = Strings::ParseInt(parts[1]);
    const auto patch = Strings::ParseInt(parts[2]);
    const auto whole = Strings::ParseInt(digits);
    if (!major || !minor || !patch || !whole) return;
    major_ = *major;
    minor_ = *minor;
    patch_ = *patch;
    versionInt_ = *whole;
}

std::string GameVersion::ToString() const {
    return fmt::format("{}.{}.{}", major_, minor_, patch_);
}
