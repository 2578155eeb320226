/*
 * Draws the sprite as a grid of vertices over the body's resting rectangle, each moved by what
 * DisplacementAt gives for its resting place. The mesh is rebuilt at each draw, and without a body
 * or sprite nothing is drawn.
 */
#include "platform/physics/soft_body_renderer.h"

#include "platform/physics/soft_body.h"
#include "platform/render/draw_list.h"

namespace {

constexpr std::uint32_t cells = 8;
/// How many times its size at rest it is taken to reach when stretched.
constexpr float stretchAllowance = 2;

}  // namespace

Rect SoftBodyRenderer::bounds() const {
    // A body of size 2 by 2 gets bounds of 4 by 4 around the object, before its transform.
    const Vec2 size = body_ ? body_->size * stretchAllowance : Vec2{};
    return Rect::FromCenter({}, size).Transformed(sceneObject()->localToWorld());
}

void SoftBodyRenderer::Draw(DrawList& list) {
    if (!body_ || !sprite) return;

    mesh_.Clear();
    const Rect uv = sprite.uv();
    for (std::uint32_t row = 0; row <= cells; ++row) {
        for (std::uint32_t column = 0; column <= cells; ++column) {
            const Vec2 share = Vec2(column, row) / static_cast<float>(cells);
            const Vec2 rest = (share - 0.5f) * body_->size;
            mesh_.vertices.push_back({{rest + body_->DisplacementAt(rest), 0},
                                      uv.min + share * uv.size(),
                                      Color::white});
            if (row == 0 || column == 0) continue;

            // Vertices run 9 to a row, so at row 1, column 1 here is 10 and below is 1, giving the
            // triangles 0, 9, 10 and 0, 10, 1.
            const std::uint32_t here = row * (cells + 1) + column;
            const std::uint32_t below = here - cells - 1;
            mesh_.indices.insert(mesh_.indices.end(),
                                 {below - 1, here - 1, here, below - 1, here, below});
        }
    }
    list.Add(mesh_, sceneObject()->localToWorld(), sprite.texture(), color, &material);
}
