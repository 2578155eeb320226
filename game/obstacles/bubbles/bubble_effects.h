#pragma once

#include "game/foundation/suspension/quick_suspend_base.h"

class Body;
class Camera;

/// Draws the layer BUBBLE into a texture, which its first child lays over the view of the camera
/// above it. So bubbles that overlap look like one film, and not like two.
class BubbleCameraController final : public Behaviour {
public:
    /// The texture's pixels for each of the screen's.
    float resolution = 1;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<Camera> parentCamera_;
};

/// A fleck of foam, of random size and strength, that fades within a second.
class BubbleBurstParticle final : public Behaviour {
    void OnStart() override;
};

/// Brings a point of a soft body's ring back to the centre when there is ground between the two.
class JellyPointUnstick final : public QuickSuspendBase {
    void OnCreate() override;
    void OnPhysicsStep() override;

    Ref<Body> body_;  // The point's own, made before it.
};
