#pragma once

#include <cmath>

#include "platform/core/error.h"
#include "platform/core/math.h"

// What the solver is handed passes through here.
namespace detail {

inline float Finite(float value) {
    if (!std::isfinite(value)) throw ArgumentError("Physics was given a number that is not finite");
    return value;
}
inline Vec2 Finite(Vec2 value) {
    return {Finite(value.x), Finite(value.y)};
}
inline float NotNegative(float value) {
    return glm::max(Finite(value), 0.f);
}

/// Becomes the solver's vector where one is expected.
struct ToSolver {
    Vec2 value;

    template <class Vector>
    operator Vector() const {
        return Vector(value.x, value.y);
    }
};

Vec2 FromSolver(const auto& vector) {
    return {vector.x, vector.y};
}

inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace detail
