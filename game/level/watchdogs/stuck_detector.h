#pragma once

#include "game/foundation/layers.h"
#include "game/foundation/suspension/suspendable.h"
#include "game/level/progress/entity.h"
#include "platform/core/layer_mask.h"

class Body;

namespace Tumo::Gameplay::Components {

/// Sends a letter or another loose thing back to the start when it has left the level or got into
/// the ground, so that nothing a child needs is ever lost.
class StuckDetector final : public Entity, public ISuspendable {
public:
    enum class DetectionMethod { Box, Point };
    /// Every two seconds, or in every physics step.
    enum class Frequency { Discrete, Continious };
    enum class Origin { ColliderCenter, Position, RendererCenter };

    Event<> onOutOfBounds;
    Event<> onStuck;

    LayerMask collisionLayers = LayerMask::Of(Layers::GROUND_LAYER);
    DetectionMethod detectionMethod = DetectionMethod::Point;
    Frequency frequency = Frequency::Discrete;
    Origin origin = Origin::ColliderCenter;
    bool catchOutOfBounds = true;
    bool ignoreTriggers = true;
    bool teleportToStraw = true;
    /// How long it may be stuck, when that is tested in every step.
    float timeout = 0;

    bool isSuspended() const override { return isSuspended_; }
    void SetSuspended(bool suspended) override { isSuspended_ = suspended; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    /// Whether its body sleeps, and it has been looked at since it fell asleep: nothing has moved
    /// it since, and whatever moves into it wakes it.
    bool IsAtRest();

    Rect Bounds() const;
    Vec2 OriginPoint() const;
    bool IsOutOfBounds() const;
    bool IsStuck() const;
    void Rescue(const Event<>& reason);

    Ref<Body> body_;
    bool lookedAtAsleep_ = false;
    float activeTime_ = 0;
    double lastCheckTime_ = 0;
    bool isSuspended_ = false;
};

/// Keeps a new or dropped letter's boxes off until it is clear of everything, so that it does not
/// burst out of whatever it appeared in. It then disables itself; enabling it begins again.
class DisableColliderUntilUnstuck final : public Behaviour {
public:
    LayerMask testLayers =
        LayerMask::Of(Layers::DEFAULT, Layers::PLAYER_LAYER, Layers::GROUND_LAYER,
                      Layers::PHYSICS_OBJECT, Layers::PICKABLE_OBJECT, Layers::MOVING_FURNITURE,
                      Layers::WALL_FURNITURE, Layers::COLLIDE_AND_TOUCH, Layers::CAGE_LAYER,
                      Layers::BUBBLE, Layers::HOUSE, Layers::FURNITURE);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    void SetBoxesEnabled(bool enabled);
    bool IsClear() const;

    bool skipFirstFrame_ = false;
};

}  // namespace Tumo::Gameplay::Components
