#pragma once

#include "game/foundation/layers.h"
#include "platform/core/layer_mask.h"
#include "platform/scene/behaviour.h"

class Verozero;

/// Sends its Verozero back to the start when it has fallen out of the level or stays wedged in the
/// ground.
class VerozeroStuckDetector final : public Behaviour {
public:
    LayerMask groundLayers = LayerMask::Of(Layers::GROUND_LAYER);
    float requiredStuckTime = 2;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void TeleportToStart();

    Ref<Verozero> verozero_;
    Vec2 startPosition_{};
    float wedgedInWallTimer_ = 0;
};
