#pragma once

/// The achievements, the reward canvas and the furniture.
void AddRewardsResources();
