/*
 * Draws a stroke through a list of points, and a trail whose points follow the object and run out
 * with time. Points are brought into world space before the stroke is built, and the trail keeps a
 * time beside each point.
 */
#include "platform/render/shapes/line_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/draw_list.h"

namespace {
/// A trail's points lie at least this far apart.
constexpr float trailSpacing = 0.08f;
}  // namespace

LineRenderer::LineRenderer(float width, Color color) {
    stroke.SetWidth(width);
    SetColor(color);
}

std::vector<Vec2> LineRenderer::WorldPoints() const {
    std::vector<Vec2> world = points;
    if (worldSpace) return world;
    for (Vec2& point : world) point = sceneObject()->TransformPoint({point, 0});
    return world;
}

Rect LineRenderer::bounds() const {
    const std::vector<Vec2> world = WorldPoints();
    Rect bounds = Rect::FromCenter(world.empty() ? sceneObject()->position2D() : world.front(), {});
    for (const Vec2& point : world) bounds = bounds.Including(point);
    // The stroke reaches half its width to either side of the points.
    return bounds.Grown(stroke.greatestWidth() / 2);
}

void LineRenderer::Draw(DrawList& list) {
    const Vec3 position = sceneObject()->position();
    mesh_.Clear();
    stroke.AddTo(mesh_, WorldPoints(), list.UnitsPerPixel(position));
    // The points are in world space already, so the matrix adds only the depth.
    list.Add(mesh_, glm::translate(Mat4(1), {0, 0, position.z}), stroke.sprite.texture(), color(),
             &material);
}

TrailRenderer::TrailRenderer(float width, Color color) : LineRenderer(width, color) {
    stroke.endWidth = 0;
    stroke.endColor.a = 0;
}

void TrailRenderer::Clear() {
    points.clear();
    times_.clear();
}

void TrailRenderer::OnDisable() {
    LineRenderer::OnDisable();
    // A trail enabled again elsewhere would otherwise stretch back to its old place.
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    const double now = Time::time();
    // Points changed from elsewhere would leave the two lists unequal; added ones count as laid
    // now.
    times_.resize(points.size(), now);
    // The first point rides with the object until it is far enough from the second to be left.
    if (points.size() < 2 || glm::distance(points[0], points[1]) >= trailSpacing) {
        points.insert(points.begin(), Vec2{});
        times_.insert(times_.begin(), now);
    }
    points.front() = sceneObject()->position2D();
    times_.front() = now;
    // The oldest points are at the back. The front one was stamped just now, so it outlasts any
    // `seconds` of 0 or more.
    while (!times_.empty() && now - times_.back() > seconds) {
        points.pop_back();
        times_.pop_back();
    }
}
