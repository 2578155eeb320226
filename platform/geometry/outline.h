#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/math.h"

/// Work on closed outlines that may be concave but do not cross themselves. Terrain draws them and
/// colliders are cut from them, so both see the same triangles.
namespace Outlines {

/// The sine of the slightest bend that counts as a corner.
inline constexpr float straightness = 1e-4f;

/// The sine of the turn from the way in to the way out of `at`, positive to the left.
float Bend(Vec2 before, Vec2 at, Vec2 after);

/// Positive for an anticlockwise outline.
float SignedArea(std::span<const Vec2> points);

/// Anticlockwise and without repeated points.
std::vector<Vec2> Tidied(std::span<const Vec2> points);

/// Each corner becomes a curve that begins `reach` before it, or halfway along a shorter side.
std::vector<Vec2> Rounded(std::span<const Vec2> points, float reach);

/// Without the points that lie within `tolerance` of the line between those that are kept.
std::vector<Vec2> Simplified(std::span<const Vec2> points, float tolerance);

/// Three indices for each triangle of an anticlockwise outline, in the order they are cut off. The
/// ear with the shortest cut goes first, which avoids slivers, and a corner on a straight line or
/// at the tip of a spike without a width gives none. One that crosses itself is covered as far as
/// it can be; one without an area gives nothing.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> points);

}  // namespace Outlines
