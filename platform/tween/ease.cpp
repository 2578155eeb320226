/*
 * Splits an easing's number into a family and a side, and derives all three sides from the
 * family's In curve by mirroring and halving. Flashes first fold the time into passes, then go
 * through a quadratic easing or stay linear.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"

namespace {

/// The easings come in threes, in this order, beginning with the sines.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };
constexpr int sideCount = 3;

constexpr float usualPeriod = 0.3f;
// Each half of an in-out easing covers half the way, so it must swing further to look the same.
constexpr float inOutOvershootFactor = 1.525f;
constexpr float inOutPeriodFactor = 1.5f;

float BounceOut(float t) {
    // Four parabolas of one steepness, each with a quarter of the last one's height.
    const float x = t * 2.75f;
    // The pieces meet at a height of 1, so the curve has no jumps: at x = 2 they give 0.25 + 0.75
    // and 0.0625 + 0.9375.
    if (x < 1) return x * x;
    if (x < 2) return (x - 1.5f) * (x - 1.5f) + 0.75f;
    if (x < 2.5f) return (x - 2.25f) * (x - 2.25f) + 0.9375f;
    return (x - 2.625f) * (x - 2.625f) + 0.984375f;
}

float ElasticIn(float t, float amplitude, float period) {
    // The arcsine needs an amplitude of at least 1. Its phase shift makes the curve end at exactly
    // 1, whatever the amplitude.
    amplitude = std::max(amplitude, 1.f);
    const float phase = (t - 1) * 2 * Math::pi / period - std::asin(1 / amplitude);
    return -amplitude * std::exp2(10 * (t - 1)) * std::sin(phase);
}

float In(Family family, float t, float overshoot, float period) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * Math::pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return ElasticIn(t, overshoot, period);
        // Stays below 0 until t passes overshoot / (overshoot + 1), about 0.63 by default.
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

float Flashed(Ease ease, float time, float overshoot) {
    // Parts of a pass are dropped, so 2.9 gives two passes, and an even number ends back at 0.
    const float t = Math::PingPong(time * std::max(std::floor(overshoot), 1.f), 1);
    switch (ease) {
        case Ease::InFlash: return Eased(Ease::InQuad, t);
        case Ease::OutFlash: return Eased(Ease::OutQuad, t);
        case Ease::InOutFlash: return Eased(Ease::InOutQuad, t);
        default: return t;
    }
}

}  // namespace

float Eased(Ease ease, float time, float overshoot, float period) {
    return EasedUnclamped(ease, Math::Clamp01(time), overshoot, period);
}

float EasedUnclamped(Ease ease, float t, float overshoot, float period) {
    if (ease >= Ease::Flash) return Flashed(ease, t, overshoot);
    // The ends are returned exactly, because some formulas miss them: the exponential one gives
    // about 0.001 at 0.
    if (ease <= Ease::Linear || t == 0 || t == 1) return t;

    // OutBack is 27 and InSine 2, so the index is 25: family 8 is Back and side 1 is Out. Both
    // enums above must keep the order of Ease.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / sideCount);
    const auto side = static_cast<Side>(index % sideCount);
    if (period <= 0) period = usualPeriod * (side == Side::InOut ? inOutPeriodFactor : 1);
    if (ease == Ease::InOutBack) overshoot *= inOutOvershootFactor;

    const auto in = [&](float at) { return In(family, at, overshoot, period); };
    if (side == Side::In) return in(t);
    if (side == Side::Out) return 1 - in(1 - t);
    // InOutQuad at 0.75 takes in(0.5) = 0.25 and gives 1 - 0.125 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
