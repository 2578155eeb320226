#include "platform/core/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

bool Rect::Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

bool Rect::Overlaps(const Rect& other) const {
    return other.max.x >= min.x && other.min.x <= max.x && other.max.y >= min.y &&
           other.min.y <= max.y;
}

Rect Rect::Transformed(const Mat4& matrix) const {
    const Vec2 middle(matrix * Vec4(center(), 0, 1));
    const Vec2 half = glm::abs(extents());
    const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
    return {middle - reach, middle + reach};
}

namespace Math {
namespace {

constexpr float tiny = 1e-6f;

template <class V>
V NormalizedOrZero(V vector) {
    const float length = glm::length(vector);
    return length > tiny ? vector / length : V{};
}

template <class V>
V Towards(V current, V target, float maxDelta) {
    const float distance = glm::distance(current, target);
    if (distance <= maxDelta || distance == 0) return target;
    return current + (target - current) * (maxDelta / distance);
}

// The closed form of x'' = -2w x' - w^2 x, where x is the distance still to go.
template <class V>
V Damp(V current, V target, V& velocity, float smoothTime, float deltaTime) {
    const float w = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-w * deltaTime);
    const V offset = current - target;
    const V drift = (velocity + offset * w) * deltaTime;
    velocity = (velocity - drift * w) * decay;
    return target + (offset + drift) * decay;
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (glm::length(from) < tiny || glm::length(to) < tiny) return Lerp(from, to, t);
    const Vec3 direction = Slerp(noRotation, FromToRotation(from, to), t) * Normalized(from);
    return direction * Lerp(glm::length(from), glm::length(to), t);
}

float MoveTowards(float current, float target, float maxDelta) {
    return Towards(current, target, maxDelta);
}
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
    return Towards(current, target, maxDelta);
}
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    return Towards(current, target, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // What needs no wrapping, as the sum below would give it: zero of either sign gives zero.
    if (value > 0 && value < length) return value;
    if (value == 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    return static_cast<int>(Clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

bool Approximately(float a, float b) {
    return a == b || std::abs(a - b) < tiny * std::max(std::abs(a), std::abs(b));
}

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}
Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}

Vec2 ClampLength(Vec2 vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

Vec2 Rotated(Vec2 vector, float degrees) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

float AngleOf(Vec2 direction) {
    return direction == Vec2{} ? 0 : glm::degrees(std::atan2(direction.y, direction.x));
}

float Angle(Vec2 from, Vec2 to) {
    return std::abs(SignedAngle(from, to));
}

float SignedAngle(Vec2 from, Vec2 to) {
    return AngleOf({glm::dot(from, to), from.x * to.y - from.y * to.x});
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
           AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sineOfX = Clamp(-m[2][1], -1.f, 1.f);
    Vec3 radians(std::asin(sineOfX), 0, 0);
    if (std::abs(sineOfX) < 1 - tiny) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        radians.y = std::atan2(-m[0][2], m[0][0]);  // Straight up or down, y and z are one turn.
    }
    const Vec3 degrees = glm::degrees(radians);
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    if (degrees == 0 || glm::length(axis) < tiny) return noRotation;
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    if (from == Vec3{} || to == Vec3{}) return noRotation;

    const float cosine = glm::dot(from, to);
    if (cosine > tiny - 1) return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
    // Any axis would do for a half turn; the one nearest z keeps flat things flat.
    const Vec3 axis = Vec3(0, 0, 1) - from * from.z;
    return AngleAxis(180, glm::length(axis) > tiny ? axis : Vec3(0, 1, 0));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    const Vec3 right = Normalized(glm::cross(up, forward));
    if (right == Vec3{}) return FromToRotation({0, 0, 1}, forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

}  // namespace Math
