#pragma once

#include <span>

#include "platform/core/curve.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"

/// How a line through some points looks. Widths and colours change evenly along its length.
struct Stroke {
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    /// With keys, it multiplies the width: time 0 is the start and 1 the end.
    Curve widthCurve;
    Color startColor;
    Color endColor;
    bool roundCaps = true;
    /// Joins the last point to the first.
    bool closed = false;
    /// Laid along the line, its left side at the start: repeated if it repeats, else stretched.
    Sprite sprite;

    void SetWidth(float width) { startWidth = endWidth = width; }
    float greatestWidth() const;

    /// Its edges fade out over `feather`. One pixel makes them smooth; more makes a blur.
    void AddTo(Mesh& mesh, std::span<const Vec2> points, float feather) const;
};
