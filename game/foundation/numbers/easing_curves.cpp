/*
 * Computes easing curves from a few formulas. Each family is written out in one direction;
 * Mirrored turns it round for the other, and InOut joins two half-size copies at the middle. Time
 * is not clamped here.
 */
#include "game/foundation/numbers/easing_curves.h"

#include <cmath>

#include "platform/core/math.h"
#include "platform/tween/ease.h"

namespace EasingCurves {
namespace {

constexpr float elasticPeriod = 0.3f;

float Mirrored(auto curve, float t) {
    return 1 - curve(1 - t);
}
// The second half is the first turned about (0.5, 0.5): at 0.75 it gives 1 - easeIn(0.5) / 2.
float InOut(auto easeIn, float t) {
    return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Elastic(float t, float period) {
    // At 0 the formula would give about -0.0005 for a period of 0.3, so the ends are returned
    // exactly.
    if (t == 0 || t == 1) return t;
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * Math::pi / period);
}

}  // namespace

float SineEaseIn(float t) {
    return Mirrored(SineEaseOut, t);
}
float SineEaseOut(float t) {
    return std::sin(t * Math::pi / 2);
}
float SineEaseInOut(float t) {
    return InOut(SineEaseIn, t);
}

// Beyond 1 the root is of a negative number, which gives NaN.
float CircEaseIn(float t) {
    return 1 - std::sqrt(1 - t * t);
}
float CircEaseOut(float t) {
    return Mirrored(CircEaseIn, t);
}
float CircEaseInOut(float t) {
    return InOut(CircEaseIn, t);
}

float BackEaseIn(float t) {
    return Back(t, defaultOvershoot);
}
float BackEaseOut(float t) {
    return Mirrored(BackEaseIn, t);
}
float BackEaseInOut(float t) {
    return InOut([](float u) { return Back(u, defaultOvershoot * 1.525f); }, t);
}

float BounceEaseIn(float t) {
    return Mirrored(BounceEaseOut, t);
}
float BounceEaseOut(float t) {
    // A fall and three bounces, each a quarter as high as the last.
    const float time = t * 2.75f;
    const auto arc = [time](float middle, float top) {
        return (time - middle) * (time - middle) + top;
    };
    // The arcs join at a height of 1, when time is 1, 2 and 2.5. At 2, for example, 0.5 squared
    // plus 0.75 is 1.
    if (time < 1) return arc(0, 0);
    if (time < 2) return arc(1.5f, 0.75f);
    return time < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}
float BounceEaseInOut(float t) {
    return InOut(BounceEaseIn, t);
}

float ElasticEaseIn(float t) {
    return Elastic(t, elasticPeriod);
}
float ElasticEaseOut(float t) {
    return Mirrored(ElasticEaseIn, t);
}
float ElasticEaseInOut(float t) {
    return InOut([](float u) { return Elastic(u, elasticPeriod * 1.5f); }, t);
}

}  // namespace EasingCurves
