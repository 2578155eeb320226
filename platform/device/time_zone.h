#pragma once

#include <string>

/// The zone that the device keeps its clock in.
struct TimeZone {
    /// As now, summer or winter: like "CEST".
    std::string abbreviation;
    /// Like "Europe/Oslo"; empty if the system does not say.
    std::string region;

    static TimeZone Current();
};
