#pragma once

#include "platform/core/curve.h"
#include "platform/core/math.h"
#include "platform/scene/behaviour.h"

class Body;
class LineRenderer;
class SpringJoint;

/// Draws an elastic cord with its object's LineRenderer, from where the object was created to a
/// body. It thins as it is stretched, and may coil while it is slack.
class StretchyLine final : public Behaviour {
public:
    Ref<Body> connectedBody;
    /// The stretch is measured from where this is anchored when it is first enabled.
    Ref<SpringJoint> spring;
    /// Of its end, along the body's own axes.
    Vec2 localOffset{};
    /// The stretch at which it is thinnest and quite straight.
    float maxDistance = 5;
    bool zigzag = false;
    /// Of the coil, at its start.
    float maxAmplitude = 2;
    /// By stretch. It is multiplied by the scale, and then gets the extension.
    Curve width{{0, 0.5f}, {1, 0.25f}};
    float scale = 1;
    float widthExtension = 0;

    /// Moves its object too.
    void MoveStartTo(Vec2 position);
    float SpringDistance() const;
    /// Its length as a share of `maxDistance`. May pass 1.
    float DistancePercentage() const;

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(RememberAnchor()); }
    void OnLateUpdate() override { Redraw(); }
    Routine RememberAnchor();
    Vec2 EndPosition() const;
    void Redraw();

    Ref<LineRenderer> line_;
    Vec2 startPosition_{};
    Vec2 anchor_{};
};
