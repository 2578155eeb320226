#pragma once

/// Easings for code that follows a curve by itself. Each goes from 0 at time 0 to 1 at time 1.
/// Unlike the tweens' own, they do not clamp the time.
namespace EasingCurves {

inline float LinearEaseNone(float t) {
    return t;
}
inline constexpr auto LinearEaseIn = LinearEaseNone;
inline constexpr auto LinearEaseOut = LinearEaseNone;
inline constexpr auto LinearEaseInOut = LinearEaseNone;

float SineEaseIn(float t);
float SineEaseOut(float t);
float SineEaseInOut(float t);
float CircEaseIn(float t);
float CircEaseOut(float t);
float CircEaseInOut(float t);
float BackEaseIn(float t);
float BackEaseOut(float t);
float BackEaseInOut(float t);
float BounceEaseIn(float t);
float BounceEaseOut(float t);
float BounceEaseInOut(float t);
float ElasticEaseIn(float t);
float ElasticEaseOut(float t);
float ElasticEaseInOut(float t);

}  // namespace EasingCurves
