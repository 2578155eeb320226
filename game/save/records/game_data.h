#pragma once

#include "platform/storage/json_fwd.h"

/// A child's counters of play.
struct GameData {
    bool hasEscapedCage = false;
    int starsEarned = 0;
    /// A second count, which the rewards keep while stars are on their way.
    int projectedStarsEarned = 0;
    int goldCoins = 0;
    /// All coins ever earned.
    int lifetimeRevenue = 0;

    /// What a later version added, kept for it.
    LaterMembers later;

    void Describe(JsonFields& f);
};

/// How often a child has done the things that hints point at, and the choice of controls.
struct HelperData {
    int crystalsTouched = 0;
    int bookPageFlipButtonsTouched = 0;
    int bookBackButtonTimesUsed = 0;
    int achievementTableBackButtonTimesUsed = 0;
    int houseBackButtonTimesUsed = 0;
    bool simpleControls = false;

    /// What a later version added, kept for it.
    LaterMembers later;

    void Describe(JsonFields& f);
};
