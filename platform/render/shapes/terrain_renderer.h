#pragma once

#include <span>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/render/tinted_renderer.h"

/// What a piece of ground is made of. Both sprites need `data-repeat`, and show at their own size.
struct TerrainStyle {
    /// Without one the ground is plain colour.
    Sprite fill;
    Color fillColor;
    /// Grass, sand or snow, laid along the sides that face up. Its pivot is on the ground's line.
    Sprite edge;
    /// The steepest side that gets the edge, in degrees.
    float edgeSlope = 55;
    /// A band along the inside of the whole outline.
    Color rimColor = Color::black.WithAlpha(0.1f);
    float rimWidth = 0.12f;
    /// The soft shadow that lifts the paper off what is behind it.
    Color shadowColor = Color::black.WithAlpha(0.16f);
    float shadowWidth = 0.2f;
    /// How far before a corner its rounding begins.
    float rounding = 0.4f;
};

/// A piece of ground cut from paper, of any outline that does not cross itself.
class TerrainRenderer final : public TintedRenderer {
public:
    /// The corners are in the object's own space, in either direction. Throws ArgumentError for a
    /// sprite that does not repeat.
    TerrainRenderer(std::span<const Vec2> corners, TerrainStyle style);

    /// As it is drawn, rounded and anticlockwise: what a collider should follow.
    const std::vector<Vec2>& outline() const { return outline_; }

    Rect bounds() const override;
    void Draw(DrawList& list) override;
    /// Its inside, where its fill and colour are opaque.
    bool hasCover() const override;
    void DrawCover(DrawList& list) override;

private:
    /// Cuts the outline into triangles, and lays the edge along it, on first drawing.
    void Shape();
    void BuildBody(float feather);
    void BuildEdge();
    /// Along the outline's points with these indices, from left to right.
    void AddEdgeRun(const std::vector<std::size_t>& run);
    /// A band round the outline between two distances outside it.
    void AddBand(Mesh& mesh, float inner, Color innerColor, float outer, Color outerColor) const;
    Vertex GroundVertex(Vec2 point, Color color) const;

    TerrainStyle style_;
    std::vector<Vec2> outline_;
    std::vector<Vec2> normals_;
    Rect localBounds_;

    // Built when first drawn.
    bool shaped_ = false;
    std::vector<std::uint32_t> triangles_;
    /// The inside alone, as the body has it.
    Mesh inside_;
    Mesh body_, shading_, edge_;
    float feather_ = 0;
};
