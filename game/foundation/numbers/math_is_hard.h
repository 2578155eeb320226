#pragma once

#include <cmath>

#include "platform/core/math.h"

/// Ranges, directions and lines in the plane.
namespace MathIsHard {

/// Wraps a value into the range, `max` excluded.
inline float Normalize(float value, float min, float max) {
    return min + Math::Repeat(value - min, max - min);
}
inline bool IsWithinRange(float value, float min, float max) {
    return min <= value && value <= max;
}
inline float DistanceBetweenFloats(float a, float b) {
    return std::abs(a - b);
}

/// As a compass has it, from 0 to 360: 0 is up and 90 to the right.
float DirectionToEuler(Vec2 direction);
/// Not the inverse of that: here 0 is to the right and 90 up.
inline Vec2 EulerToDirection(float degrees) {
    return Math::Rotated({1, 0}, degrees);
}

/// Where two endless lines meet; (0, 0) if they are parallel.
Vec2 GetLinesIntersectionPoint(Vec2 origin1, Vec2 direction1, Vec2 origin2, Vec2 direction2);
inline Vec2 GetSurfaceDirectionFromSurfaceNormal(Vec2 normal) {
    return {normal.y, -normal.x};
}

}  // namespace MathIsHard

namespace Tamrion::Helpers::Extensions {

/// For a float or a vector. A precision of 10 gives tenths. Halves round to the even neighbour.
auto Ceil(auto value, auto precision) {
    const decltype(value) steps(precision);
    return glm::ceil(value * steps) / steps;
}
auto Floor(auto value, auto precision) {
    const decltype(value) steps(precision);
    return glm::floor(value * steps) / steps;
}
auto Round(auto value, auto precision) {
    const decltype(value) steps(precision);
    return glm::roundEven(value * steps) / steps;
}

/// Anticlockwise, by an angle from the shared generator.
Vec2 RotateRandom(Vec2 vector, float minDegrees, float maxDegrees);

/// Adds to an achievement's progress.
void Progress(auto& progressor, int amount) {
    progressor.Set(progressor.Get() + amount);
}

}  // namespace Tamrion::Helpers::Extensions
