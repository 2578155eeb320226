#pragma once

#include "platform/scene/behaviour.h"

class SnapList;

// What drifts and twinkles behind the hub's wheel.

/// Turns its object, and so the cloud on it, round the wheel's axis. Scrolling blows it along.
class RadialCloud final : public Behaviour {
public:
    Ref<SnapList> scrollList;
    float offscreenAngle = 18;
    float angularSpeed = 1;
    float lerpSpeed = 1;
    float scrollVelocityRatio = 0.02f;

private:
    void OnUpdate() override;
};

/// Drifts to the left, and comes back in from the right. Scrolling blows it along.
class LinearCloud final : public Behaviour {
public:
    Ref<SnapList> scrollList;
    float idleMovementSpeed = 1;
    float scrollVelocityRatio = 0.02f;

private:
    void OnUpdate() override;
};

/// Gives the image on its object a shape of its own, and lets it twinkle.
class SmallStar final : public Behaviour {
private:
    void OnStart() override;
    void OnUpdate() override;
    void RandomizeTwinkling();

    float targetAlpha_ = 1;
    float incrementSpeed_ = 0.1f;
};
