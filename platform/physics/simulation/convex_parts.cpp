#include "platform/physics/simulation/convex_parts.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/physics/simulation/convert.h"

namespace detail {
namespace {

using Polygon = std::vector<Vec2>;

/// The sine of the slightest bend that counts as a corner.
constexpr float straightness = 1e-4f;

struct Corner {
    Vec2 before, at, after;

    Corner(const Polygon& polygon, std::size_t i)
        : before(polygon[(i + polygon.size() - 1) % polygon.size()]),
          at(polygon[i]),
          after(polygon[(i + 1) % polygon.size()]) {}

    float bend() const {
        return Cross(Math::Normalized(at - before), Math::Normalized(after - at));
    }

    bool Covers(Vec2 point) const {
        return point != before && point != at && point != after &&
               Cross(at - before, point - before) >= 0 && Cross(after - at, point - at) >= 0 &&
               Cross(before - after, point - after) >= 0;
    }
};

/// Drops repeated points, points on a straight line and the tips of spikes without a width.
void DropFalseCorners(Polygon& polygon) {
    for (std::size_t before = 0; before != polygon.size();) {
        before = polygon.size();
        for (std::size_t i = polygon.size(); i-- > 0;) {
            if (std::abs(Corner(polygon, i).bend()) < straightness) {
                polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
}

/// The corner that comes off with the shortest cut, which avoids slivers.
std::optional<std::size_t> BestEar(const Polygon& polygon) {
    std::optional<std::size_t> best;
    float shortest = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner corner(polygon, i);
        const float cut = glm::distance(corner.before, corner.after);
        if (cut >= shortest || corner.bend() <= 0) continue;
        if (std::ranges::any_of(polygon, [&](Vec2 point) { return corner.Covers(point); }))
            continue;
        best = i;
        shortest = cut;
    }
    return best;
}

/// Both as one, if they share a side and that is convex.
std::optional<Polygon> Joined(const Polygon& a, const Polygon& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (a[i] != b[(j + 1) % b.size()] || a[(i + 1) % a.size()] != b[j]) continue;

            Polygon both;
            for (std::size_t k = 1; k < a.size(); ++k) both.push_back(a[(i + k) % a.size()]);
            for (std::size_t k = 1; k < b.size(); ++k) both.push_back(b[(j + k) % b.size()]);
            for (const std::size_t seam : {std::size_t{0}, a.size() - 1}) {
                if (Corner(both, seam).bend() < straightness) return std::nullopt;
            }
            return both;
        }
    }
    return std::nullopt;
}

}  // namespace

float SignedArea(const Polygon& outline) {
    float twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        twice += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    }
    return twice / 2;
}

std::vector<Polygon> ConvexParts(Polygon outline, std::size_t maxCorners) {
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);

    std::vector<Polygon> parts;
    DropFalseCorners(outline);
    while (const auto ear = BestEar(outline)) {
        const Corner corner(outline, *ear);
        Polygon part{corner.before, corner.at, corner.after};
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(*ear));
        DropFalseCorners(outline);

        std::erase_if(parts, [&](const Polygon& earlier) {
            if (part.size() + earlier.size() - 2 > maxCorners) return false;
            const auto both = Joined(part, earlier);
            if (both) part = *both;
            return both.has_value();
        });
        parts.push_back(std::move(part));
    }
    return parts;
}

}  // namespace detail
