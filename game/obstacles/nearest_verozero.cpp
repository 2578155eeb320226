/*
 * Finds the closest ball in a circle by asking physics for the player layer's colliders, dropping
 * those without a Verozero or refused by the caller's test, and comparing the centres of the rest.
 */
#include "game/obstacles/nearest_verozero.h"

#include <algorithm>

#include "game/foundation/layers.h"
#include "game/level/verozero/verozero.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

Ref<Collider> NearestVerozero(Vec2 center, float radius,
                              const std::function<bool(const Verozero&)>& counts) {
    auto balls = Physics::OverlapAll(QueryShape::Circle(center, radius),
                                     LayerMask::Of(Layers::PLAYER_LAYER));
    std::erase_if(balls, [&](const Ref<Collider>& ball) {
        const auto verozero = Verozero::Of(ball);
        return !verozero || (counts && !counts(*verozero));
    });
    // The minimum of an empty range is undefined, so this has to come first.
    if (balls.empty()) return {};
    return std::ranges::min(balls, {}, [&](const Ref<Collider>& ball) {
        return glm::distance(ball->bounds().center(), center);
    });
}
