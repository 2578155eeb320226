/*
 * Passes on the build's identity from BuildEnv and searches the launch link for parameters.
 */
#include "services/buildenv/app_info_utility.h"

#include "platform/device/device.h"
#include "platform/text/strings.h"
#include "services/buildenv/build_env.h"

namespace AppInfoUtility {

std::string GetBundleId() {
    return BuildEnv::instance().GetBundleId();
}

std::string GetFullVersion() {
    return BuildEnv::instance().GetFullVersionNumber();
}

std::optional<std::string> ExtractLaunchParameter(std::string_view parameterName) {
    // From "open?level=3&mode=2" come "open", "level=3" and "mode=2"; the first has no "=" and is
    // skipped. The first matching name wins. Where a name has no mark before it, npos + 1 wraps to
    // 0 and keeps it whole.
    for (const std::string& pair : Strings::SplitAtAny(Device::launchUrl(), U"?&")) {
        const std::vector<std::string> sides = Strings::Split(pair, "=");
        if (sides.size() < 2) continue;
        // A link may have its first parameter straight after the scheme, the path or a "#".
        const std::string name = sides[0].substr(sides[0].find_last_of(":/#") + 1);
        if (Strings::EqualsIgnoringCase(name, parameterName)) return sides[1];
    }
    return std::nullopt;
}

bool IsLaunchParameterPresent(std::string_view parameterName) {
    return ExtractLaunchParameter(parameterName).has_value();
}

}  // namespace AppInfoUtility
