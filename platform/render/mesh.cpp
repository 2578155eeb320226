/*
 * Builds triangle lists for drawing in code: quads are appended as four vertices and six indices,
 * and the box round the vertices is worked out afresh on each request.
 */
#include "platform/render/mesh.h"

#include <algorithm>

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Indices count from the vertices already there: a second quad starts at 4 and adds 4, 5, 6,
    // 6, 7, 4, sharing the diagonal from 4 to 6.
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color color) {
    AddQuad({{rect.min.x, rect.min.y, 0}, uv.min, color},
            {{rect.min.x, rect.max.y, 0}, {uv.min.x, uv.max.y}, color},
            {{rect.max.x, rect.max.y, 0}, uv.max, color},
            {{rect.max.x, rect.min.y, 0}, {uv.max.x, uv.min.y}, color});
}

Rect Mesh::bounds() const {
    // Without vertices there is no first position to start the box from.
    if (vertices.empty()) return {};
    Rect bounds{Vec2(vertices[0].position), Vec2(vertices[0].position)};
    for (const Vertex& vertex : vertices) {
        bounds.min.x = std::min(bounds.min.x, vertex.position.x);
        bounds.min.y = std::min(bounds.min.y, vertex.position.y);
        bounds.max.x = std::max(bounds.max.x, vertex.position.x);
        bounds.max.y = std::max(bounds.max.y, vertex.position.y);
    }
    return bounds;
}
