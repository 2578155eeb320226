#include "app/settings.h"

#include <fmt/format.h>

#include "platform/core/error.h"
#include "platform/device/device.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"

void Settings::Describe(JsonFields& f) {
    f("game", game);
    f("diagnostics", diagnostics);
    f("services", services);
    f("backend", backend);
    f("product", product);
    f("profiles", profiles);
}

namespace {

/// Far above any real settings file, so that a device or an endless file is refused at once.
constexpr std::size_t maximumBytes = 1 << 20;

}  // namespace

Settings Settings::Read(const std::filesystem::path& file) {
    // The path is quoted as a key or a value is, and so is cut if it is long.
    try {
        return ReadJson<Settings>(Files::ReadBytes(file, maximumBytes),
                                  {.rejectUnknown = true,
                                   .rejectNull = true,
                                   .rejectRepeatedKeys = true,
                                   .rejectMalformedText = true});
    } catch (const FileError& error) {
        throw ArgumentError(error.OneLine());
    } catch (const FormatError& error) {
        throw ArgumentError(fmt::format(
            "{}: {}", Strings::Printable(file.string(), Strings::longestQuote), error.what()));
    }
}

Settings Settings::ReadUsers() {
    const auto file = Device::UserConfigFolder() / "settings.json";
    return Files::Exists(file) ? Read(file) : Settings();
}
