#pragma once

#include <concepts>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is x to the right, y up and z away from the viewer. Angles are in degrees, and a positive
// angle about z turns anticlockwise. Write `Vec2{}` for zero: plain `Vec2 v;` is not initialized.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect FromCenter(Vec2 center, Vec2 size) {
        return {center - size / 2.f, center + size / 2.f};
    }
    static Rect FromCorner(Vec2 min, Vec2 size) { return {min, min + size}; }

    Vec2 center() const { return (min + max) / 2.f; }
    Vec2 size() const { return max - min; }
    Vec2 extents() const { return size() / 2.f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }

    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const;
    Vec2 ClosestPoint(Vec2 point) const { return glm::clamp(point, min, max); }
    Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    Rect Including(const Rect& other) const { return Including(other.min).Including(other.max); }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    /// The smallest rectangle around this one's transformed corners.
    Rect Transformed(const Mat4& matrix) const;

    bool operator==(const Rect&) const = default;
};

/// Arithmetic for play. None of it gives NaN for a zero vector or an empty range.
namespace Math {

inline constexpr float pi = std::numbers::pi_v<float>;
inline const Quat noRotation{1, 0, 0, 0};

inline float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}
/// The sum, or the nearest end of the range where it would wrap: a count that a file gives may
/// lie anywhere in it, and one more must not turn it negative.
template <std::integral T>
constexpr T SaturatingAdd(T value, T amount) {
    T sum;
    if (!__builtin_add_overflow(value, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SaturatingSubtract(T value, T amount) {
    T difference;
    if (!__builtin_sub_overflow(value, amount, &difference)) return difference;
    return amount < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// Unlike std::clamp it accepts crossed bounds: the lower is tested first.
template <class T>
T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
/// `t` is clamped to 0..1, here and in the other interpolations.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
float InverseLerp(float from, float to, float value);
float LerpAngle(float from, float to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
/// Turns one direction towards another, blending their lengths.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

float MoveTowards(float current, float target, float maxDelta);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);

/// Follows a target like a critically damped spring. The caller keeps `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// Wraps into 0..length, the end excluded.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);
/// 1 for zero.
inline float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}
/// Halves go to the even neighbour.
int RoundToInt(double value);
bool Approximately(float a, float b);

Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec2 ClampLength(Vec2 vector, float maxLength);
Vec2 Rotated(Vec2 vector, float degrees);
/// The direction's angle from the x axis, from -180 to 180.
float AngleOf(Vec2 direction);
/// From 0 to 180.
float Angle(Vec2 from, Vec2 to);
float SignedAngle(Vec2 from, Vec2 to);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle is within 0..360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

}  // namespace Math
