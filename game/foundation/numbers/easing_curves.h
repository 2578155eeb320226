#pragma once

#include "platform/tween/ease.h"

/// Easings for code that follows a curve by itself. Each goes from 0 at time 0 to 1 at time 1.
/// They are the tweens' own curves, but do not clamp the time.
namespace EasingCurves {

/// An elastic curve here swings out no further than its end.
inline constexpr float elasticAmplitude = 1;

inline float LinearEaseNone(float t) {
    return t;
}
inline constexpr auto LinearEaseIn = LinearEaseNone;
inline constexpr auto LinearEaseOut = LinearEaseNone;
inline constexpr auto LinearEaseInOut = LinearEaseNone;

inline float SineEaseIn(float t) {
    return EasedUnclamped(Ease::InSine, t);
}
inline float SineEaseOut(float t) {
    return EasedUnclamped(Ease::OutSine, t);
}
inline float SineEaseInOut(float t) {
    return EasedUnclamped(Ease::InOutSine, t);
}
inline float CircEaseIn(float t) {
    return EasedUnclamped(Ease::InCirc, t);
}
inline float CircEaseOut(float t) {
    return EasedUnclamped(Ease::OutCirc, t);
}
inline float CircEaseInOut(float t) {
    return EasedUnclamped(Ease::InOutCirc, t);
}
inline float BackEaseIn(float t) {
    return EasedUnclamped(Ease::InBack, t);
}
inline float BackEaseOut(float t) {
    return EasedUnclamped(Ease::OutBack, t);
}
inline float BackEaseInOut(float t) {
    return EasedUnclamped(Ease::InOutBack, t);
}
inline float BounceEaseIn(float t) {
    return EasedUnclamped(Ease::InBounce, t);
}
inline float BounceEaseOut(float t) {
    return EasedUnclamped(Ease::OutBounce, t);
}
inline float BounceEaseInOut(float t) {
    return EasedUnclamped(Ease::InOutBounce, t);
}
inline float ElasticEaseIn(float t) {
    return EasedUnclamped(Ease::InElastic, t, elasticAmplitude);
}
inline float ElasticEaseOut(float t) {
    return EasedUnclamped(Ease::OutElastic, t, elasticAmplitude);
}
inline float ElasticEaseInOut(float t) {
    return EasedUnclamped(Ease::InOutElastic, t, elasticAmplitude);
}

}  // namespace EasingCurves
