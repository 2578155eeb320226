#pragma once

#include <span>
#include <vector>

#include "platform/physics/physics.h"

/// Lets a creature look within a cone: a fan of rays, one every two degrees from the cone's
/// clockwise edge. The last falls short of the other edge, and below two degrees there is none.
namespace Tamrion::Helpers::ConeCastHelper {

/// The hit of the first ray that hits anything.
RayHit ConeCast(Vec2 from, Vec2 direction, float distance, float angle, LayerMask layers);
/// One for each ray that hits, so a collider may come several times.
std::vector<RayHit> ConeCastAll(Vec2 from, Vec2 direction, float distance, float angle,
                                LayerMask layers);
/// The same into `results`, as far as there is room. It counts all the hits.
int ConeCastNonAlloc(Vec2 from, Vec2 direction, float distance, float angle, LayerMask layers,
                     std::span<RayHit> results);

}  // namespace Tamrion::Helpers::ConeCastHelper
