#pragma once

#include "platform/scene/behaviour.h"

/// A piece on a canvas that jumps up, tumbles and falls for as long as it is enabled. Disabling
/// it puts it back.
class BrokenKey final : public Behaviour {
public:
    static constexpr bool copyable = true;

    /// Degrees a second.
    float angularVelocity = -360;
    float startDelay = 0;
    /// UI units a second.
    Vec2 jumpForce{300, 500};

private:
    static constexpr float gravity = -2200;

    void OnEnable() override {
        startPosition_ = sceneObject()->localPosition();
        velocity_ = jumpForce;
    }

    void OnDisable() override { sceneObject()->SetLocalPosition(startPosition_); }

    void OnUpdate() override {
        const float seconds = Time::deltaTime();
        if ((activeTime_ += seconds) < startDelay) return;
        velocity_.y += gravity * seconds;
        sceneObject()->SetLocalPosition(Vec2(sceneObject()->localPosition()) + velocity_ * seconds);
        sceneObject()->Rotate({0, 0, angularVelocity * seconds});
    }

    float activeTime_ = 0;
    Vec3 startPosition_{};
    Vec2 velocity_{};
};
