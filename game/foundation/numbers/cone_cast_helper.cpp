/*
 * Looks for hits by casting a fan of rays across the cone. Sweep does the casting, and the three
 * public functions differ in the callback they give it: ConeCast stops at the first hit,
 * ConeCastAll gathers hits in a vector, and ConeCastNonAlloc fills the caller's span.
 */
#include "game/foundation/numbers/cone_cast_helper.h"

namespace Tamrion::Helpers::ConeCastHelper {
namespace {

constexpr float degreesBetweenRays = 2;

/// Hands on each hit, for as long as `onHit` answers true.
void Sweep(Vec2 from, Vec2 direction, float distance, float angle, LayerMask layers, auto onHit) {
    // The cast drops a fraction: an angle of 5 gives 2 rays, at -2.5 and -0.5 degrees from the
    // direction.
    const int rays = static_cast<int>(angle / degreesBetweenRays);
    for (int i = 0; i < rays; i++) {
        const Vec2 ray = Math::Rotated(direction, i * degreesBetweenRays - angle / 2);
        const RayHit hit = Physics::Raycast(from, ray, distance, layers);
        if (hit && !onHit(hit)) return;
    }
}

}  // namespace

RayHit ConeCast(Vec2 from, Vec2 direction, float distance, float angle, LayerMask layers) {
    RayHit first;
    Sweep(from, direction, distance, angle, layers, [&](const RayHit& hit) {
        first = hit;
        return false;
    });
    return first;
}

std::vector<RayHit> ConeCastAll(Vec2 from, Vec2 direction, float distance, float angle,
                                LayerMask layers) {
    std::vector<RayHit> hits;
    Sweep(from, direction, distance, angle, layers, [&](const RayHit& hit) {
        hits.push_back(hit);
        return true;
    });
    return hits;
}

int ConeCastNonAlloc(Vec2 from, Vec2 direction, float distance, float angle, LayerMask layers,
                     std::span<RayHit> results) {
    int count = 0;
    Sweep(from, direction, distance, angle, layers, [&](const RayHit& hit) {
        // Hits beyond the span's end are still counted, so a result greater than its size means
        // that some were left out.
        if (count < std::ssize(results)) results[count] = hit;
        count++;
        return true;
    });
    return count;
}

}  // namespace Tamrion::Helpers::ConeCastHelper
