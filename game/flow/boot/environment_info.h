/*
 * Hands out device facts as plain strings, read afresh from Device::facts() at each call, except
 * for the language, which is a fixed word and does not follow the device.
 */
#pragma once

#include <string>

#include "platform/device/device.h"

/// What reports say about the device.
namespace EnvironmentInfo {

inline std::string GetOperatingSystem() {
    return Device::facts().operatingSystem;
}
inline std::string GetGraphicsApi() {
    return Device::facts().graphics.version;
}
inline std::string GetDeviceGeneration() {
    return Device::facts().model;
}
inline std::string GetDeviceName() {
    return Device::facts().name;
}
inline std::string GetDeviceDefaultLanguage() {
    return "Norwegian";
}

}  // namespace EnvironmentInfo
