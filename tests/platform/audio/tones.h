#pragma once

#include <cmath>
#include <numbers>

#include "platform/audio/samples.h"

/// Test tones, and what an ear would say about a stretch of mono sound.
namespace Tones {

inline Samples Sine(float hertz, float seconds) {
    Samples tone;
    for (int i = 0; i < seconds * tone.rate; ++i) {
        tone.values.push_back(0.5 * std::sin(2 * std::numbers::pi * hertz * i / tone.rate));
    }
    return tone;
}

inline float Loudness(const Samples& sound) {
    double energy = 0;
    for (const float value : sound.values) energy += value * value;
    return std::sqrt(energy / sound.values.size());
}

/// Up to the last moment that can be heard.
inline float AudibleSeconds(const Samples& sound) {
    std::size_t count = sound.values.size();
    while (count > 0 && std::abs(sound.values[count - 1]) < 0.01f) --count;
    return static_cast<float>(count) / sound.rate;
}

inline float Hertz(const Samples& sound) {
    int waves = 0;
    bool low = false;
    for (const float value : sound.values) {
        if (std::abs(value) < 0.01f) continue;
        waves += low && value > 0;
        low = value < 0;
    }
    return waves / AudibleSeconds(sound);
}

}  // namespace Tones
