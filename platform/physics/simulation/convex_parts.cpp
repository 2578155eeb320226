/*
 * Merges triangles greedily: each new one absorbs whichever earlier parts it can while the union
 * stays convex and within the corner limit, so the result need not be the fewest parts possible.
 */
#include "platform/physics/simulation/convex_parts.h"

#include <algorithm>
#include <optional>

#include "platform/geometry/outline.h"
#include "platform/physics/simulation/convert.h"

namespace detail {
namespace {

using Polygon = std::vector<Vec2>;

/// Both as one, if they share a side and that is convex.
std::optional<Polygon> Joined(const Polygon& a, const Polygon& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Polygons of the same winding run along a shared side in opposite directions. Exact
            // comparison works since their corners are copies from one outline.
            if (a[i] != b[(j + 1) % b.size()] || a[(i + 1) % a.size()] != b[j]) continue;

            Polygon both;
            // Each loop skips its polygon's first corner, which the other supplies: two triangles
            // give 3 + 3 - 2 = 4 corners.
            for (std::size_t k = 1; k < a.size(); ++k) both.push_back(a[(i + k) % a.size()]);
            for (std::size_t k = 1; k < b.size(); ++k) both.push_back(b[(j + k) % b.size()]);
            // Joining changes the angle only at the ends of the shared side, a[i + 1] and a[i].
            for (const std::size_t seam : {std::size_t{0}, a.size() - 1}) {
                const Vec2 before = both[(seam + both.size() - 1) % both.size()];
                const Vec2 after = both[(seam + 1) % both.size()];
                if (Outlines::Bend(before, both[seam], after) < Outlines::straightness) {
                    return std::nullopt;
                }
            }
            return both;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Polygon> ConvexParts(Polygon outline, std::size_t maxCorners) {
    if (Outlines::SignedArea(outline) < 0) std::ranges::reverse(outline);

    const std::vector<std::uint32_t> corners = Outlines::Triangulate(outline);
    std::vector<Polygon> parts;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        Polygon part{outline[corners[i]], outline[corners[i + 1]], outline[corners[i + 2]]};
        // The part grows during the scan, and earlier entries already passed over are not tried
        // again with it.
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
