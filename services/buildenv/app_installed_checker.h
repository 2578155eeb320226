#pragma once

#include <string_view>

#include "platform/device/device.h"

namespace ORVO::AppsInstalled::AppInstalledChecker {

/// False as well if the system cannot tell.
inline bool IsAppInstalled(std::string_view bundleId) {
    return !bundleId.empty() && Device::IsAppInstalled(bundleId);
}

}  // namespace ORVO::AppsInstalled::AppInstalledChecker
