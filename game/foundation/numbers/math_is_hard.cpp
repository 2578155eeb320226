/*
 * Works out compass angles, the crossing of two lines and random turns of a vector.
 */
#include "game/foundation/numbers/math_is_hard.h"

#include "platform/core/random.h"

float MathIsHard::DirectionToEuler(Vec2 direction) {
    // With x before y the angle runs clockwise from up, so (-1, 0) gives -90, which becomes 270.
    const float degrees = glm::degrees(std::atan2(direction.x, direction.y));
    return degrees < 0 ? degrees + 360 : degrees;
}

Vec2 MathIsHard::GetLinesIntersectionPoint(Vec2 origin1, Vec2 direction1, Vec2 origin2,
                                           Vec2 direction2) {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const float slant = cross(direction1, direction2);
    if (slant == 0) return {};
    // The quotient counts lengths of direction1 from origin1, so the directions need not be
    // normalized.
    return origin1 + direction1 * (cross(origin2 - origin1, direction2) / slant);
}

Vec2 Tamrion::Helpers::Extensions::RotateRandom(Vec2 vector, float minDegrees, float maxDegrees) {
    return Math::Rotated(vector, Random::Range(minDegrees, maxDegrees));
}
