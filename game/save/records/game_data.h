#pragma once

#include "platform/core/tally.h"
#include "platform/storage/json_fwd.h"

/// A child's counters of play.
struct GameData {
    bool hasEscapedCage = false;
    int starsEarned = 0;
    /// A second count, which the rewards keep while stars are on their way.
    Tally projectedStarsEarned = 0;
    Tally goldCoins = 0;
    /// All coins ever earned.
    Tally lifetimeRevenue = 0;

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);
};

/// How often a child has done the things that hints point at, and the choice of controls.
struct HelperData {
    Tally crystalsTouched = 0;
    Tally bookPageFlipButtonsTouched = 0;
    Tally bookBackButtonTimesUsed = 0;
    Tally achievementTableBackButtonTimesUsed = 0;
    Tally houseBackButtonTimesUsed = 0;
    bool simpleControls = false;

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);
};
