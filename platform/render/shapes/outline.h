#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/math.h"

/// Work on closed outlines that may be concave but do not cross themselves.
namespace Outlines {

/// Anticlockwise and without repeated points.
std::vector<Vec2> Tidied(std::span<const Vec2> points);

/// Each corner becomes a curve that begins `reach` before it, or halfway along a shorter side.
std::vector<Vec2> Rounded(std::span<const Vec2> points, float reach);

/// Without the points that lie within `tolerance` of the line between those that are kept.
std::vector<Vec2> Simplified(std::span<const Vec2> points, float tolerance);

/// Three indices for each triangle of a tidied outline.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> points);

}  // namespace Outlines
