#pragma once

#include "platform/core/math.h"

/// An offset that jolts to and fro and dies away. It leaves the game's random source alone.
class CameraShake {
public:
    struct Settings {
        float seconds = 0.5f;
        /// How far the first jolt aims, in world units. Smoothing keeps quick jolts well short of
        /// it.
        Vec2 strength{1, 1};
        /// The number of jolts.
        int vibrato = 10;
        /// From 0, along one line, to 1, in any direction.
        float randomness = 0.5f;
        float smoothTime = 0.1f;
    };

    void Start(const Settings& settings);
    /// The offset then eases back to zero.
    void Stop() { elapsed_ = settings_.seconds; }
    void Advance(float deltaTime);

    Vec2 offset() const { return offset_; }

private:
    float NextScatter();

    Settings settings_{.seconds = 0};
    float elapsed_ = 0;
    int jolt_ = -1;
    float direction_ = 0;
    float scatter_ = 0;
    Vec2 offset_{};
    Vec2 velocity_{};
};
