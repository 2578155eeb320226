/*
 * Lays a sprite over a grid of quads and, for torn paper, pulls the outer vertices inward before
 * taking their texture coordinates. A picture holds its sprite only while its page shows, and
 * every change of sprite asks for a redraw.
 */
#include "game/books/reader/paper.h"

#include "platform/core/random.h"

namespace {

constexpr int cells = 28;
/// In UI units.
constexpr float tearDepth = 4, cornerRadius = 34;

/// Rounds the corners, and frays the edge. The same point always tears in the same way.
Vec2 Torn(Vec2 point, const Rect& rect, int seed) {
    // Points deeper than 34 units are their own core and stay put; one on a straight edge is
    // pulled in by 0 to 4 units.
    const Vec2 core = rect.Grown(-cornerRadius).ClosestPoint(point);
    const float reach = cornerRadius - RandomGenerator(seed).Range(0.f, tearDepth);
    return core + Math::ClampLength(point - core, reach);
}

}  // namespace

void Paper::SetSprite(Sprite sprite) {
    sprite_ = std::move(sprite);
    Redraw();
}

void Paper::BuildMesh(Mesh& mesh, const Rect& rect) {
    const int rows = edge_ == Edge::Torn ? cells : 1;
    const Rect uv = sprite_ ? sprite_.uv() : Rect();
    const auto corner = [&](int column, int row) {
        Vec2 point = rect.min + rect.size() * Vec2(column, row) / Vec2(cells, rows);
        // The seed is the vertex's number in the grid, so quads that share a vertex tear it alike
        // and leave no gap.
        if (edge_ == Edge::Torn) point = Torn(point, rect, row * (cells + 1) + column);
        Vec2 share = (point - rect.min) / rect.size();
        if (mirrored) share.x = 1 - share.x;
        return Vertex{Vec3(point, 0), uv.min + uv.size() * share, {}};
    };
    for (int row = 0; row < rows; row++) {
        for (int column = 0; column < cells; column++)
            mesh.AddQuad(corner(column, row), corner(column, row + 1), corner(column + 1, row + 1),
                         corner(column + 1, row));
    }
}

void BookImage::SetPageIsShowing(bool showing) {
    if (showing != static_cast<bool>(sprite()))
        SetSprite(showing ? Sprite(pathToImage_) : Sprite());
}
