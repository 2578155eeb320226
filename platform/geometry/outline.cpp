/*
 * Cleans, rounds, simplifies and triangulates outlines given as lists of points. Tidied brings an
 * outline into the form that Triangulate expects, anticlockwise and without repeats, and Rounded
 * ends with it too. Triangulate cuts ears off a shrinking list of indices, so its triangles refer
 * to the caller's points and no point is added. Turn and Bend give the sign on which all of this
 * rests: positive is to the left.
 */
#include "platform/geometry/outline.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

namespace {

// Points no further apart than this are taken as one.
constexpr float samePoint = 1e-3f;
/// How far a rounded corner's facets may stray from the true curve.
constexpr float facetError = 0.003f;

/// Positive if the way from a over b to c turns left.
float Turn(const Vec2& a, const Vec2& b, const Vec2& c) {
    // This is twice the signed area of the triangle: (0,0), (1,0), (0,1) gives 1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Keeps the point furthest from the line between the ends if it matters, and goes on with each
/// half.
void KeepBetween(std::span<const Vec2> run, float tolerance, std::vector<Vec2>& kept) {
    if (run.size() < 3) return;
    const float length = glm::distance(run.front(), run.back());
    const auto offset = [&](Vec2 point) {
        // Twice the area divided by the base is the height, so this is the distance from the line.
        // Where the ends coincide there is no line, and the distance from that point serves
        // instead.
        return length > samePoint ? std::abs(Turn(run.front(), run.back(), point)) / length
                                  : glm::distance(point, run.front());
    };
    const auto furthest = std::ranges::max_element(run, {}, offset);
    // The tolerance is at least samePoint, so an end of the run does not get past here. Both
    // halves are then shorter than the run, and the recursion ends.
    if (offset(*furthest) <= tolerance) return;
    // Each half includes the furthest point as an end, but only points in between are added, in
    // order. The caller adds the outer ends.
    KeepBetween({run.begin(), furthest + 1}, tolerance, kept);
    kept.push_back(*furthest);
    KeepBetween({furthest, run.end()}, tolerance, kept);
}

/// A corner of what is left of an outline while ears are cut off, as indices into the outline.
struct Corner {
    std::uint32_t before, at, after;

    // The size is added before 1 is taken off, so that the first corner wraps round instead of
    // going below zero: with 4 left, 0 gives 3.
    Corner(const std::vector<std::uint32_t>& left, std::size_t i)
        : before(left[(i + left.size() - 1) % left.size()]),
          at(left[i]),
          after(left[(i + 1) % left.size()]) {}

    float Bend(std::span<const Vec2> p) const { return Outlines::Bend(p[before], p[at], p[after]); }

    // Holds for a corner that turns left. Points on an edge count as covered; points in the same
    // place as one of the three corners do not.
    bool Covers(std::span<const Vec2> p, Vec2 point) const {
        return point != p[before] && point != p[at] && point != p[after] &&
               Turn(p[before], p[at], point) >= 0 && Turn(p[at], p[after], point) >= 0 &&
               Turn(p[after], p[before], point) >= 0;
    }
};

/// Drops repeated points, points on a straight line and the tips of spikes without a width.
void DropFalseCorners(std::span<const Vec2> p, std::vector<std::uint32_t>& left) {
    // Removing a corner changes the bend of its neighbours, so passes repeat until one removes
    // nothing. Going backwards keeps the indices still to come valid. Two remaining corners have a
    // bend of 0, so a pair cannot stay.
    for (std::size_t before = 0; before != left.size();) {
        before = left.size();
        for (std::size_t i = left.size(); i-- > 0;) {
            if (std::abs(Corner(left, i).Bend(p)) < Outlines::straightness) {
                left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
}

/// The corner that comes off with the shortest cut.
std::optional<std::size_t> BestEar(std::span<const Vec2> p,
                                   const std::vector<std::uint32_t>& left) {
    std::optional<std::size_t> best;
    float shortest = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < left.size(); ++i) {
        const Corner corner(left, i);
        const float cut = glm::distance(p[corner.before], p[corner.after]);
        // The cheap tests come before the search through all corners. Of equal cuts the first
        // wins, and corners that turn right are no ears.
        if (cut >= shortest || corner.Bend(p) <= 0) continue;
        if (std::ranges::any_of(left, [&](std::uint32_t k) { return corner.Covers(p, p[k]); }))
            continue;
        best = i;
        shortest = cut;
    }
    return best;
}

}  // namespace

// Both directions have length 1, so the sides' lengths do not matter: a right angle to the left
// gives 1. Straight on gives 0, and so does turning right back.
float Outlines::Bend(Vec2 before, Vec2 at, Vec2 after) {
    const Vec2 in = Math::Normalized(at - before), out = Math::Normalized(after - at);
    return in.x * out.y - in.y * out.x;
}

float Outlines::SignedArea(std::span<const Vec2> points) {
    float twice = 0;
    // A fan of triangles from the first point. Those that turn right subtract, which makes concave
    // outlines come out right. A unit square gives (1 + 1) / 2 = 1.
    for (std::size_t i = 2; i < points.size(); ++i)
        twice += Turn(points[0], points[i - 1], points[i]);
    return twice / 2;
}

// Treats the points as an open line whose ends stay: (0,0), (1,0.01), (2,0) with a tolerance of
// 0.1 leaves the two ends.
std::vector<Vec2> Outlines::Simplified(std::span<const Vec2> points, float tolerance) {
    if (points.size() < 3) return {points.begin(), points.end()};
    std::vector<Vec2> kept{points.front()};
    KeepBetween(points, std::max(tolerance, samePoint), kept);
    kept.push_back(points.back());
    return kept;
}

std::vector<Vec2> Outlines::Tidied(std::span<const Vec2> points) {
    std::vector<Vec2> tidy;
    for (const Vec2& point : points) {
        if (tidy.empty() || glm::distance(point, tidy.back()) > samePoint) tidy.push_back(point);
    }
    // The outline is closed, so its last point is also a neighbour of the first.
    if (tidy.size() > 1 && glm::distance(tidy.front(), tidy.back()) <= samePoint) tidy.pop_back();
    if (SignedArea(tidy) < 0) std::ranges::reverse(tidy);
    return tidy;
}

std::vector<Vec2> Outlines::Rounded(std::span<const Vec2> points, float reach) {
    std::vector<Vec2> rounded;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = points[i];
        // At most half of each side, so the curves of two neighbouring corners can meet but not
        // overlap.
        const Vec2 back =
            Math::ClampLength((points[(i + count - 1) % count] - corner) / 2.f, reach);
        const Vec2 ahead = Math::ClampLength((points[(i + 1) % count] - corner) / 2.f, reach);
        // The distance from the middle of the curve to the middle of its chord. Splitting into n
        // facets divides this error by n squared, hence the root. Sides at a right angle with a
        // reach of 1 give 0.354, and the root of 0.354 / 0.003 is 10.9, so 11 facets.
        const float bulge = glm::length(back + ahead) / 4;
        const int facets = 1 + static_cast<int>(std::sqrt(bulge / facetError));
        for (int step = 0; step <= facets; ++step) {
            const float t = static_cast<float>(step) / facets;
            // A quadratic Bézier curve with the corner as its control point, running from corner +
            // back to corner + ahead.
            rounded.push_back(corner + back * (1 - t) * (1 - t) + ahead * t * t);
        }
    }
    return Tidied(rounded);
}

// Each round removes at least one corner, so the loop ends. A unit square gives 3, 0, 1 and then
// 3, 1, 2.
std::vector<std::uint32_t> Outlines::Triangulate(std::span<const Vec2> points) {
    std::vector<std::uint32_t> left(points.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    DropFalseCorners(points, left);
    while (const auto ear = BestEar(points, left)) {
        const Corner corner(left, *ear);
        triangles.insert(triangles.end(), {corner.before, corner.at, corner.after});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(*ear));
        // The cut may have left a neighbour on a straight line.
        DropFalseCorners(points, left);
    }
    return triangles;
}
