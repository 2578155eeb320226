/*
 * Cleans, rounds, thins and triangulates outlines, with the sign of one cross product telling
 * which way a corner or a whole outline turns. Rounding ends with the same tidying that raw
 * corners get, so its result is anticlockwise too. Triangulation depends on that direction,
 * because it cuts off left turns only. Thinning treats its points as an open run and keeps both
 * ends.
 */
#include "platform/render/shapes/outline.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr float samePoint = 1e-3f;
/// How far a rounded corner's facets may stray from the true curve.
constexpr float facetError = 0.003f;

/// Positive if the way from a over b to c turns left.
float Turn(const Vec2& a, const Vec2& b, const Vec2& c) {
    // Twice the signed area of the triangle: (0, 0), (1, 0), (0, 1) gives 1, and points in line
    // give 0.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Keeps the point furthest from the line between the ends if it matters, and goes on with each
/// half.
void KeepBetween(std::span<const Vec2> run, float tolerance, std::vector<Vec2>& kept) {
    if (run.size() < 3) return;
    const float length = glm::distance(run.front(), run.back());
    const auto offset = [&](Vec2 point) {
        // Ends that coincide, as in a loop that repeats its first point, give no line to measure
        // from.
        return length > samePoint ? std::abs(Turn(run.front(), run.back(), point)) / length
                                  : glm::distance(point, run.front());
    };
    const auto furthest = std::ranges::max_element(run, {}, offset);
    if (offset(*furthest) <= tolerance) return;
    // Both halves contain the furthest point but neither adds its own ends, so it goes in once and
    // in order.
    KeepBetween({run.begin(), furthest + 1}, tolerance, kept);
    kept.push_back(*furthest);
    KeepBetween({furthest, run.end()}, tolerance, kept);
}

}  // namespace

std::vector<Vec2> Outlines::Simplified(std::span<const Vec2> points, float tolerance) {
    if (points.size() < 3) return {points.begin(), points.end()};
    std::vector<Vec2> kept{points.front()};
    // With this floor an end of the run is never picked as the furthest point, which would recurse
    // without shrinking.
    KeepBetween(points, std::max(tolerance, samePoint), kept);
    kept.push_back(points.back());
    return kept;
}

std::vector<Vec2> Outlines::Tidied(std::span<const Vec2> points) {
    std::vector<Vec2> tidy;
    for (const Vec2& point : points) {
        if (tidy.empty() || glm::distance(point, tidy.back()) > samePoint) tidy.push_back(point);
    }
    if (tidy.size() > 1 && glm::distance(tidy.front(), tidy.back()) <= samePoint) tidy.pop_back();
    float area = 0;
    for (std::size_t i = 2; i < tidy.size(); ++i) area += Turn(tidy[0], tidy[i - 1], tidy[i]);
    if (area < 0) std::ranges::reverse(tidy);
    return tidy;
}

std::vector<Vec2> Outlines::Rounded(std::span<const Vec2> points, float reach) {
    std::vector<Vec2> rounded;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = points[i];
        const Vec2 back =
            Math::ClampLength((points[(i + count - 1) % count] - corner) / 2.f, reach);
        const Vec2 ahead = Math::ClampLength((points[(i + 1) % count] - corner) / 2.f, reach);
        // The distance from the curve's middle to the chord between its ends. The error falls with
        // the square of the facet count: a right angle with reach 0.4 has a bulge of 0.141, so 1 +
        // sqrt(47) gives 7 facets.
        const float bulge = glm::length(back + ahead) / 4;
        const int facets = 1 + static_cast<int>(std::sqrt(bulge / facetError));
        for (int step = 0; step <= facets; ++step) {
            const float t = static_cast<float>(step) / facets;
            rounded.push_back(corner + back * (1 - t) * (1 - t) + ahead * t * t);
        }
    }
    return Tidied(rounded);
}

std::vector<std::uint32_t> Outlines::Triangulate(std::span<const Vec2> points) {
    std::vector<std::uint32_t> left(points.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    const Vec2* p = points.data();
    for (std::size_t at = 0, misses = 0; left.size() >= 3;) {
        const std::size_t count = left.size();
        at %= count;
        const std::uint32_t a = left[(at + count - 1) % count], b = left[at],
                            c = left[(at + 1) % count];
        const auto intrudes = [&](std::uint32_t i) {
            return i != a && i != b && i != c && Turn(p[c], p[a], p[i]) >= 0 &&
                   Turn(p[a], p[b], p[i]) >= 0 && Turn(p[b], p[c], p[i]) >= 0;
        };
        const bool isEar = Turn(p[a], p[b], p[c]) > 0 && std::ranges::none_of(left, intrudes);
        // With no ear left, what remains is flat or crosses itself, and a corner is dropped.
        if (!isEar && ++misses <= count) {
            ++at;
            continue;
        }
        if (isEar) triangles.insert(triangles.end(), {a, b, c});
        // Stepping past the next corner spreads the cuts round the outline: once corner 0 of a
        // square is gone, corner 2 is tried.
        left.erase(left.begin() + at++);
        misses = 0;
    }
    return triangles;
}
