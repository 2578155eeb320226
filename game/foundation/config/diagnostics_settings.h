#pragma once

#include <optional>
#include <string>

#include "platform/storage/json_fwd.h"

/// The part of the settings file that is for developers. As shipped there is no key to send
/// analytics with, and no way to a cheat.
struct DiagnosticsSettings {
    /// For development builds, and for all others.
    std::string analyticsExperimentalApiKey;
    std::string analyticsProductionApiKey;

    /// Whether the developer menu, with its keys and its gesture, exists at all.
    bool developerMenu = false;
    /// The gesture: more than `knocks` fingers are set down, one at a time, while the number on the
    /// screen stays within the band.
    int knocks = 4;
    int minFingers = 3;
    int maxFingers = 5;
    /// Of the menu's experimental tab. Without one that stays locked.
    std::optional<int> pin;

    // The overlays.
    bool debugConsole = false;
    bool tinyConsole = false;
    bool fps = false;

    /// Those of this run. A test may change them.
    static DiagnosticsSettings& current();

    void Describe(JsonFields& f);
};
