#pragma once

#include "game/foundation/suspension/suspendable.h"
#include "platform/core/curve.h"
#include "platform/scene/behaviour.h"

class DragablePawn;

/// One of Duvu's legs: a wavy line from its object to a foot that trails behind as she moves. Its
/// object has a LineRenderer.
class Prosthetic final : public Behaviour, public ISuspendable {
public:
    /// Sets its wave apart from the other legs'.
    int legNumber = 0;
    int legSegments = 10;
    /// As a share of the leg's length.
    float waveAmplitude = 0.25f;
    float frequency = 1.5f;
    float maxDistance = 1;
    /// How wide the fan is in which the foot stays, round its rest direction.
    float angle = 180;
    Vec2 defaultDirection{0, -1};
    /// The wave's weight from the body, at 0, to the foot.
    Curve curve{{0, 0}, {0.5f, 1}, {1, 0.3f}};

    bool isSuspended() const override { return isSuspended_; }
    void SetSuspended(bool suspended) override { isSuspended_ = suspended; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    void MoveFoot(Vec2 hip);
    void UpdateLineRenderer(Vec2 hip);

    Ref<DragablePawn> pawn_;
    /// Where the foot is planted, and where it is drawn; both in the world.
    Vec2 target_{};
    Vec2 current_{};
    float timeSpent_ = 0;
    bool isSuspended_ = false;
};
