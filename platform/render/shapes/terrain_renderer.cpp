/*
 * Builds and draws a piece of ground from a rounded outline and one mitred normal per point, both
 * fixed by the constructor. Shape runs once, on the first Draw or DrawCover, and makes the
 * triangles, the edge strip and the plain inside. The body and its shading bands depend on the
 * size of a pixel as well, so Draw rebuilds them when the view's scale has changed enough. Shape
 * has to come before BuildBody, which copies the triangles. All the meshes are in the object's own
 * space.
 */
#include "platform/render/shapes/terrain_renderer.h"

#include <algorithm>
#include <utility>

#include "platform/core/error.h"
#include "platform/geometry/outline.h"
#include "platform/render/draw_list.h"

namespace {

/// Over this length the edge strip rounds off at each end, in so many steps.
constexpr float taperLength = 0.3f;
constexpr int taperSteps = 5;
// The weight of straight up against the outline's normal: a normal of (1, 0) becomes (1, 6), about
// 9 degrees off vertical.
constexpr float edgeUprightness = 6;
/// The soft rim is rebuilt when the view's scale has changed by this factor.
constexpr float featherTolerance = 1.3f;
/// Keeps the bands from shooting out at a needle-sharp corner.
constexpr float longestMitre = 2;

// The side turned a quarter clockwise, which points out of an anticlockwise outline: (0, 0) to (1,
// 0) gives (0, -1).
Vec2 Outward(Vec2 from, Vec2 to) {
    return Math::Normalized(Vec2(to.y - from.y, from.x - to.x));
}

}  // namespace

// The style field is declared before the outline, so it is already filled when its rounding is
// read here. Swapping the two declarations would break that.
TerrainRenderer::TerrainRenderer(std::span<const Vec2> corners, TerrainStyle style)
    : style_(std::move(style)),
      outline_(Outlines::Rounded(Outlines::Tidied(corners), style_.rounding)) {
    for (const Sprite& sprite : {style_.fill, style_.edge}) {
        if (sprite && !sprite.repeats()) {
            throw ArgumentError("The terrain sprite \"" + sprite.path() + "\" needs data-repeat");
        }
    }
    const std::size_t count = outline_.size();
    // Checked after tidying, which can merge corners that lie on top of each other.
    if (count < 3) throw ArgumentError("Terrain needs at least three corners");

    localBounds_ = {outline_[0], outline_[0]};
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = Outward(outline_[(i + count - 1) % count], outline_[i]);
        const Vec2 after = Outward(outline_[i], outline_[(i + 1) % count]);
        // Moving a point by d times its normal moves both adjoining sides out by d. At a right
        // angle the length is 1.41; the floor of 0.01 avoids dividing by zero where the outline
        // doubles back.
        normals_.push_back(Math::ClampLength(
            (before + after) / std::max(1 + glm::dot(before, after), 0.01f), longestMitre));
        localBounds_ = localBounds_.Including(outline_[i]);
    }
    // The shadow and the part of the edge sprite above its pivot both reach beyond the outline.
    localBounds_ = localBounds_.Grown(std::max(style_.shadowWidth, style_.edge.bounds().max.y));
}

Rect TerrainRenderer::bounds() const {
    return localBounds_.Transformed(sceneObject()->localToWorld());
}

void TerrainRenderer::Draw(DrawList& list) {
    const SceneObject& object = *sceneObject();
    const float scale = std::abs(object.worldScale().x);
    if (scale == 0) return;
    Shape();
    // One pixel in the object's own units: 0.01 world units at scale 2 become 0.005. A scale of
    // zero has already returned above.
    const float feather = list.UnitsPerPixel(object.position()) / scale;
    // A body built for 0.01 lasts until the feather passes 0.013 or drops below about 0.0077, so a
    // slow zoom does not rebuild it every frame. The initial 0 makes the first draw build it.
    if (feather > feather_ * featherTolerance || feather < feather_ / featherTolerance)
        BuildBody(feather);

    list.Add(body_, object.localToWorld(), style_.fill.texture(), color(), &material);
    list.Add(shading_, object.localToWorld(), nullptr, color(), &material);
    list.Add(edge_, object.localToWorld(), style_.edge.texture(), color(), &material);
}

bool TerrainRenderer::hasCover() const {
    // Fill colour, tint and picture must each be opaque. A custom shader, additive blending or
    // extra textures could change the result, so they rule a cover out.
    return style_.fillColor.a >= 1 && color().a >= 1 && material.shader.empty() &&
           !material.additive && material.textures.empty() &&
           (!style_.fill || style_.fill.IsOpaque());
}

void TerrainRenderer::DrawCover(DrawList& list) {
    const SceneObject& object = *sceneObject();
    if (object.worldScale().x == 0) return;
    Shape();
    list.Add(inside_, object.localToWorld(), style_.fill.texture(), color(), &material);
}

void TerrainRenderer::Shape() {
    if (std::exchange(shaped_, true)) return;
    triangles_ = Outlines::Triangulate(outline_);
    BuildEdge();
    // The same vertices as the body's first, so that the two cover the same pixels.
    for (const Vec2& point : outline_)
        inside_.vertices.push_back(GroundVertex(point, style_.fillColor));
    inside_.indices = triangles_;
}

Vertex TerrainRenderer::GroundVertex(Vec2 point, Color color) const {
    const Vec2 tile = style_.fill ? style_.fill.bounds().size() : Vec2(1);
    // Texture coordinates come from the position alone, so the pattern runs on unbroken from the
    // inside into the bands. With a tile 2 units wide, x = 3 gives 1.5, which needs a repeating
    // sprite. The sign of y flips because v grows downwards.
    return {{point, 0}, Vec2(point.x, -point.y) / tile, color};
}

void TerrainRenderer::AddBand(Mesh& mesh, float inner, Color innerColor, float outer,
                              Color outerColor) const {
    if (innerColor.a <= 0 && outerColor.a <= 0) return;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const auto count = static_cast<std::uint32_t>(outline_.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        mesh.vertices.push_back(GroundVertex(outline_[i] + normals_[i] * inner, innerColor));
        mesh.vertices.push_back(GroundVertex(outline_[i] + normals_[i] * outer, outerColor));
        // The last pair joins up with the first: with 4 points and a first vertex of 8, point 3
        // links 14 to 8.
        const std::uint32_t here = first + 2 * i, next = first + 2 * ((i + 1) % count);
        mesh.indices.insert(mesh.indices.end(), {here, here + 1, next + 1, next + 1, next, here});
    }
}

void TerrainRenderer::BuildBody(float feather) {
    feather_ = feather;
    body_.Clear();
    // The outline's points must come first, because the triangles index from 0; the band is
    // appended behind them.
    for (const Vec2& point : outline_)
        body_.vertices.push_back(GroundVertex(point, style_.fillColor));
    body_.indices = triangles_;
    AddBand(body_, 0, style_.fillColor, feather, style_.fillColor.WithAlpha(0));

    shading_.Clear();
    // Without this, a rim of zero width would still leave its feathered inner band.
    const Color rim = style_.rimWidth > 0 ? style_.rimColor : Color::clear;
    const Color shadow = style_.shadowWidth > 0 ? style_.shadowColor : Color::clear;
    AddBand(shading_, -style_.rimWidth - feather, rim.WithAlpha(0), -style_.rimWidth, rim);
    AddBand(shading_, -style_.rimWidth, rim, 0, rim);
    // In two steps, so that it falls off quickly and then lingers.
    const Color faint = shadow.WithAlpha(shadow.a / 4);
    // With the default style the alpha is 0.16 at the outline, 0.04 at 0.1 and 0 at 0.2.
    AddBand(shading_, 0, shadow, style_.shadowWidth / 2, faint);
    AddBand(shading_, style_.shadowWidth / 2, faint, style_.shadowWidth, shadow.WithAlpha(0));
}

void TerrainRenderer::BuildEdge() {
    edge_.Clear();
    if (!style_.edge) return;
    const std::size_t count = outline_.size();
    // The outline runs anticlockwise, so its upper sides run from right to left: walk it backwards.
    const auto before = [&](std::size_t i) { return (i + count - 1) % count; };
    // Judges the side that ends at point i, not the one that leaves it.
    const auto facesUp = [&](std::size_t i) {
        return Math::Angle(Outward(outline_[before(i)], outline_[i]), {0, 1}) <= style_.edgeSlope;
    };
    for (std::size_t start = 0; start < count; ++start) {
        // A run starts at its left end: the side arriving there faces up and the one leaving it
        // does not. That second side also stops the walk below, at the latest after a full round.
        if (!facesUp(start) || facesUp((start + 1) % count)) continue;
        std::vector<std::size_t> run{start};
        while (facesUp(run.back())) run.push_back(before(run.back()));
        AddEdgeRun(run);
    }
}

void TerrainRenderer::AddEdgeRun(const std::vector<std::size_t>& run) {
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < run.size(); ++i) {
        distances.push_back(distances.back() +
                            glm::distance(outline_[run[i - 1]], outline_[run[i]]));
    }
    // Half the length at most, so that the two tapers of a short run do not overlap.
    const float length = distances.back(), taper = std::min(taperLength, length / 2);
    std::vector<float> stops = distances;
    for (int step = 1; step <= taperSteps; ++step) {
        // Squared steps crowd the stops towards the tip, where the height changes fastest: a taper
        // of 0.3 gets 0.012, 0.048, 0.108, 0.192 and 0.3.
        const float inset = taper * step * step / (taperSteps * taperSteps);
        stops.insert(stops.end(), {inset, length - inset});
    }
    std::ranges::sort(stops);

    const Rect strip = style_.edge.bounds();
    // Only moves forward, which works because the stops are sorted.
    std::size_t side = 0;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const float at = stops[i];
        while (side + 2 < run.size() && distances[side + 1] < at) ++side;
        const float t = Math::InverseLerp(distances[side], distances[side + 1], at);
        const Vec2 point = Math::Lerp(outline_[run[side]], outline_[run[side + 1]], t);
        const Vec2 normal = Math::Lerp(normals_[run[side]], normals_[run[side + 1]], t);
        // Leaning towards the vertical keeps the strip from folding over itself in a tight bend.
        const Vec2 up = Math::Normalized(normal + Vec2(0, edgeUprightness));
        const float fromTip = 1 - Math::Clamp01(std::min(at, length - at) / taper);
        // A quarter circle: no height at the tip, 0.87 halfway along the taper and full height
        // from its end on.
        const float height = std::sqrt(1 - fromTip * fromTip);

        const auto first = static_cast<std::uint32_t>(edge_.vertices.size());
        // One copy for each sprite width walked, so the strip keeps its own size on a run of any
        // length.
        const float u = at / strip.width();
        edge_.vertices.push_back({{point + up * strip.max.y * height, 0}, {u, 0}, Color::white});
        edge_.vertices.push_back({{point + up * strip.min.y * height, 0}, {u, 1}, Color::white});
        if (i == 0) continue;
        edge_.indices.insert(edge_.indices.end(),
                             {first - 2, first, first + 1, first + 1, first - 1, first - 2});
    }
}
