#pragma once

#include <string>

#include "game/foundation/location.h"

/// Names where the player is, for the log's records.
class WhatIsPlayerLookingAt final {
public:
    static std::string GetWhatIsPlayerLookingAt();
    static std::string GetLocation(Location location);

    /// Once a frame: left Control and L write it to the log.
    static void Poll();
};
