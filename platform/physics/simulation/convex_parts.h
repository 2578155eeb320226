#pragma once

#include <vector>

#include "platform/core/math.h"

namespace detail {

/// Cuts an outline into convex, anticlockwise polygons of at most `maxCorners` corners, by joining
/// the triangles that `Outlines::Triangulate` cuts. One that crosses itself is covered as far as it
/// can be; one without an area gives nothing.
std::vector<std::vector<Vec2>> ConvexParts(std::vector<Vec2> outline, std::size_t maxCorners);

}  // namespace detail
