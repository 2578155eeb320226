#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

class Verozero;

/// A way for a Verozero through the level as it stands, as points from it to `goal` or to the
/// wormhole that leads there. It goes round ground, round water that it cannot swim in, and if it
/// can round loose things and the level's exit. Empty if there is no way to get within `reach`.
std::vector<Vec2> FindRoute(const Ref<Verozero>& verozero, Vec2 goal, float reach);
