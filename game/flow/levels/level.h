#pragma once

#include <string>

/// A scene in which missions are played.
struct Level {
    /// Its index in the scene list, by which missions are stored.
    int buildOrderIndex = -1;
    std::string sceneName = "N/A";
    bool hasWater = false;
};
