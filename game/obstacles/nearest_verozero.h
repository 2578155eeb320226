#pragma once

#include <functional>

#include "platform/core/math.h"
#include "platform/core/ref.h"

class Collider;
class Verozero;

/// The ball of the nearest free Verozero that reaches into a circle, of those who count.
Ref<Collider> NearestVerozero(Vec2 center, float radius,
                              const std::function<bool(const Verozero&)>& counts = {});
