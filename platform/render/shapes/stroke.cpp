/*
 * Turns a line of points into a band of triangles with faded edges. The points become segments,
 * and a ladder then walks along them: each MoveTo sets the centre, width, colour and texture
 * position for the rungs added after it, and each rung but the first joins itself to the four
 * vertices before it. So nothing else may add vertices to the mesh while a stroke is being built,
 * though what the mesh held beforehand stays as it was.
 */
#include "platform/render/shapes/stroke.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

/// The greatest turn, in degrees, between two facets of a round cap or join.
constexpr float facetAngle = 15;
/// A turn up to this is mitred; a sharper one is rounded.
constexpr float greatestMitre = 35;
// Shorter steps are passed over, since dividing by their length would give an unreliable
// direction.
constexpr float shortestSegment = 1e-5f;

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

/// Builds a band from rungs across it. Each has four vertices: clear, solid, solid, clear.
class Ladder {
public:
    Ladder(Mesh& mesh, const Stroke& stroke, float length, float feather)
        : mesh_(mesh),
          stroke_(stroke),
          uv_(stroke.sprite.uv()),
          length_(length),
          feather_(feather) {}

    void MoveTo(Vec2 center, float distance) {
        const float share = distance / length_;
        float width = Math::Lerp(stroke_.startWidth, stroke_.endWidth, share);
        if (!stroke_.widthCurve.keys().empty()) width *= stroke_.widthCurve.Evaluate(share);
        width = std::max(width, 0.f);
        color_ = Math::Lerp(stroke_.startColor, stroke_.endColor, share);
        // A line thinner than its soft edge grows fainter instead.
        if (width < feather_) color_.a *= width / feather_;
        // Half the opaque width. The fade is centred on the nominal rim: width 0.1 and feather
        // 0.02 are solid up to 0.04 and clear at 0.06.
        solid_ = std::max(width - feather_, 0.f) / 2;
        center_ = center;

        float along = share;
        if (const Sprite& sprite = stroke_.sprite;
            sprite.repeats() && stroke_.greatestWidth() > 0) {
            // One copy keeps the sprite's proportions at the greatest width: a 200 by 100 sprite
            // at width 0.5 repeats every 1 unit.
            along = distance * sprite.size().y / (sprite.size().x * stroke_.greatestWidth());
        }
        u_ = Math::LerpUnclamped(uv_.min.x, uv_.max.x, along);
    }

    /// The two directions point from the centre to the rims.
    void AddRung(Vec2 left, Vec2 right) {
        const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
        const auto at = [&](Vec2 side, float reach, float v, float alpha) {
            return Vertex{{center_.x + side.x * reach, center_.y + side.y * reach, 0},
                          {u_, v},
                          color_.WithAlpha(alpha)};
        };
        mesh_.vertices.insert(
            mesh_.vertices.end(),
            {at(left, solid_ + feather_, uv_.max.y, 0), at(left, solid_, uv_.max.y, color_.a),
             at(right, solid_, uv_.min.y, color_.a), at(right, solid_ + feather_, uv_.min.y, 0)});
        if (!std::exchange(started_, true)) return;
        for (std::uint32_t i = first; i < first + 3; ++i) {
            mesh_.indices.insert(mesh_.indices.end(), {i - 4, i, i + 1, i + 1, i - 3, i - 4});
        }
    }

    void AddRung(Vec2 left) { AddRung(left, -left); }

    /// Rungs whose rims swing from one angle off the line's normal to another; 90 is straight
    /// ahead.
    void AddCap(Vec2 direction, float from, float to) {
        const int facets = static_cast<int>(90 / facetAngle);
        for (int i = 0; i <= facets; ++i) {
            // At 90 degrees either way both rims meet in one point, the tip of the cap; at 0 they
            // lie square across the line.
            const float angle = glm::radians(from + (to - from) * i / facets);
            const Vec2 ahead = direction * std::sin(angle),
                       side = LeftOf(direction) * std::cos(angle);
            AddRung(ahead + side, ahead - side);
        }
    }

    void AddJoin(Vec2 in, Vec2 out) {
        const float turn = Math::SignedAngle(in, out);
        // This rung is 1 / cos(turn / 2) long, about 1.05 at 35 degrees, which keeps both segments
        // at their full width. Towards a reversal it would grow without bound.
        if (std::abs(turn) <= greatestMitre)
            return AddRung(LeftOf(in + out) / (1 + glm::dot(in, out)));
        // The rungs share one centre and swing from one normal to the other: 90 degrees takes 6
        // facets, so 7 rungs.
        const int facets = static_cast<int>(std::ceil(std::abs(turn) / facetAngle));
        for (int i = 0; i <= facets; ++i) AddRung(Math::Rotated(LeftOf(in), turn * i / facets));
    }

private:
    Mesh& mesh_;
    const Stroke& stroke_;
    Rect uv_;
    float length_;
    float feather_;
    bool started_ = false;

    Vec2 center_{};
    float solid_ = 0;
    float u_ = 0;
    Color color_;
};

}  // namespace

float Stroke::greatestWidth() const {
    float factor = widthCurve.keys().empty() ? 1 : 0;
    // Starting from 0 makes negative keys count as no width, as MoveTo does.
    for (const Curve::Key& key : widthCurve.keys()) factor = std::max(factor, key.value);
    return std::max(startWidth, endWidth) * factor;
}

void Stroke::AddTo(Mesh& mesh, std::span<const Vec2> points, float feather) const {
    if (points.size() < 2) return;
    struct Segment {
        Vec2 from;
        Vec2 direction;
        float distance;
    };
    std::vector<Segment> segments;
    Vec2 end = points.front();
    float length = 0;
    // A closed line takes one more step, on which the index wraps round to the first point.
    for (std::size_t i = 1; i < points.size() + closed; ++i) {
        const Vec2 next = points[i % points.size()];
        const float step = glm::distance(end, next);
        // The end stays put when a step is skipped, so tiny steps add up until they are long
        // enough. Written this way round, the test skips NaN too.
        if (!(step > shortestSegment)) continue;
        segments.push_back({end, (next - end) / step, length});
        end = next;
        length += step;
    }
    // All the points coincide. Past here the length is above zero, so MoveTo can divide by it.
    if (segments.empty()) return;

    const Vec2 first = segments.front().direction, last = segments.back().direction;
    Ladder ladder(mesh, *this, length, feather);
    ladder.MoveTo(points.front(), 0);
    if (roundCaps && !closed) {
        ladder.AddCap(first, -90, 0);
    } else {
        ladder.AddRung(LeftOf(first));
    }
    for (std::size_t i = 1; i < segments.size(); ++i) {
        ladder.MoveTo(segments[i].from, segments[i].distance);
        ladder.AddJoin(segments[i - 1].direction, segments[i].direction);
    }
    ladder.MoveTo(end, length);
    if (closed) {
        ladder.AddJoin(last, first);
        // Lands on the rims of the first rung but has its own vertices, since colour and texture
        // position can differ between start and end.
        ladder.AddRung(LeftOf(first));
    } else if (roundCaps) {
        ladder.AddCap(last, 0, 90);
    } else {
        ladder.AddRung(LeftOf(last));
    }
}
