#pragma once

#include "platform/core/math.h"

/// Adds coins to the level's gold, and sends them flying from a point of the world to the counter.
void PayCoins(Vec3 source, int amount);
