#pragma once

#include <limits>

#include "platform/core/math.h"
#include "platform/core/time.h"

/// Tells a shake of the device from the pull of gravity, which it filters out.
class ShakeDetector final {
public:
    /// After a shake, it is deaf for `pauseSeconds` of real time.
    ShakeDetector(float threshold, float pauseSeconds, Vec3 acceleration)
        : threshold_(threshold), pauseSeconds_(pauseSeconds), lowPassValue_(acceleration) {}

    /// Once a frame.
    bool IsShaken(Vec3 acceleration) {
        lowPassValue_ += (acceleration - lowPassValue_) * lowPassFilterFactor;
        if (glm::length(acceleration - lowPassValue_) < threshold_) return false;
        if (Time::realTime() - shakenAt_ <= pauseSeconds_) return false;
        shakenAt_ = Time::realTime();
        return true;
    }

private:
    /// A frame's share of the second that is averaged over.
    static constexpr float lowPassFilterFactor = 1.f / 60;

    float threshold_;
    float pauseSeconds_;
    Vec3 lowPassValue_;
    double shakenAt_ = std::numeric_limits<double>::lowest();
};
