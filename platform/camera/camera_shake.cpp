/*
 * Produces a decaying shake by aiming at a point that flips sides with each jolt and shrinks with
 * time, while the offset follows it smoothly and afterwards eases back to zero.
 */
#include "platform/camera/camera_shake.h"

#include <cmath>

namespace {

constexpr float stillOffset = 1e-4f;

}  // namespace

void CameraShake::Start(const Settings& settings) {
    settings_ = settings;
    elapsed_ = 0;
    jolt_ = -1;
    direction_ = 180 * NextScatter();
}

/// From -1 to 1. Steps of the golden ratio never fall into a pattern that the eye could follow.
float CameraShake::NextScatter() {
    scatter_ = Math::Repeat(scatter_ + std::numbers::phi_v<float>, 1);
    return 2 * scatter_ - 1;
}

void CameraShake::Advance(float deltaTime) {
    Vec2 aim{};
    if (elapsed_ < settings_.seconds) {
        const float progress = elapsed_ / settings_.seconds;
        const int jolt = static_cast<int>(progress * static_cast<float>(settings_.vibrato));
        // Half a turn, give or take a random part: up to 90 degrees at a randomness of 0.5. Start
        // sets jolt_ to -1, so jolt 0 turns as well.
        if (jolt != jolt_) direction_ += 180 + 180 * settings_.randomness * NextScatter();
        jolt_ = jolt;
        aim = settings_.strength * Math::Rotated({1 - progress, 0}, direction_);
        elapsed_ += deltaTime;
    } else if (glm::length(offset_) < stillOffset) {
        offset_ = velocity_ = {};
        return;
    }
    offset_ = Math::SmoothDamp(offset_, aim, velocity_, settings_.smoothTime, deltaTime);
}
