#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

struct Vertex {
    Vec3 position{};
    Vec2 uv{};
    Color color;
};

/// Triangles in an object's local space. Both faces are drawn.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear();
    /// The corners in order round the quad: bottom left, top left, top right, bottom right.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// `uv.min` goes with `rect.min` and `uv.max` with `rect.max`.
    void AddQuad(const Rect& rect, const Rect& uv, Color color = {});
    Rect bounds() const;
};
