/*
 * Rebuilds a line in each late update, from a fixed start to a point on the connected body. The
 * start, which is drawn, and the anchor, from which the stretch is measured, are two positions:
 * they agree at creation, but the anchor is later taken from the spring, and `MoveStartTo` shifts
 * only the start.
 */
#include "game/obstacles/props/stretchy_line.h"

#include <cmath>

#include "platform/physics/body.h"
#include "platform/physics/joints.h"
#include "platform/render/shapes/line_renderer.h"

namespace {

constexpr int coilPoints = 60;
/// Radians from one end to the other.
constexpr float coilFrequency = 16;

}  // namespace

void StretchyLine::OnCreate() {
    line_ = Get<LineRenderer>();
    anchor_ = sceneObject()->position2D();
    MoveStartTo(anchor_);
}

void StretchyLine::MoveStartTo(Vec2 position) {
    sceneObject()->SetPosition(position);
    startPosition_ = position;
    Redraw();
}

Routine StretchyLine::RememberAnchor() {
    // The joint's anchor is read only once the joint is enabled; until then the creation position
    // serves.
    co_await Until([this] { return spring->isEnabled(); });
    anchor_ = spring->connectedAnchor();
}

float StretchyLine::SpringDistance() const {
    return glm::distance(anchor_, connectedBody->sceneObject()->position2D());
}

float StretchyLine::DistancePercentage() const {
    return glm::distance(startPosition_, EndPosition()) / maxDistance;
}

Vec2 StretchyLine::EndPosition() const {
    const auto body = connectedBody->sceneObject();
    return body->position2D() + Math::Rotated(localOffset, body->angle());
}

void StretchyLine::Redraw() {
    // `MoveStartTo` is public and may come before `OnCreate` has found the line.
    if (!line_ || !connectedBody) return;
    const Vec2 end = EndPosition();
    const float stretch = Math::Clamp01(SpringDistance() / maxDistance);
    line_->stroke.SetWidth(width.Evaluate(stretch) * scale + widthExtension);

    line_->points.assign(1, startPosition_);
    // The coil flattens with the stretch and is gone at `maxDistance`.
    const Vec2 curl =
        Math::Rotated(Math::Normalized(end - startPosition_), 90) * maxAmplitude * (1 - stretch);
    // With the two ends this makes 60 points; without the zigzag only the ends remain. The factor
    // `1 - t` calms the wave towards the body.
    for (int i = 1; zigzag && i < coilPoints - 1; ++i) {
        const float t = static_cast<float>(i) / coilPoints;
        line_->points.push_back(Math::Lerp(startPosition_, end, t) +
                                curl * std::sin(coilFrequency * t) * (1 - t));
    }
    line_->points.push_back(end);
}
