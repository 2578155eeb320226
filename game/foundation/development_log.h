#pragma once

#include <string_view>

#include "platform/core/log.h"
#include "platform/device/device.h"

/// A line that release builds leave out.
inline void LogInDevelopment(std::string_view text) {
    if (Device::app().isDevelopment || Device::app().isEditor) Log::Info(text);
}

/// A warning that release builds leave out.
inline void WarnInDevelopment(std::string_view text) {
    if (Device::app().isDevelopment || Device::app().isEditor) Log::Warning(text);
}
