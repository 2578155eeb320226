/*
 * Draws a leg as a waving line whose foot lags behind the hip. The planted foot, target_, stays
 * put in the world until the hip's movement takes it out of its fan or reach; current_, the drawn
 * foot, chases it. MoveFoot must run first, since the line is built from current_.
 */
#include "game/level/pawn/prosthetic.h"

#include <cmath>

#include "game/foundation/suspension/suspension_manager.h"
#include "game/level/pawn/dragable_pawn.h"
#include "platform/core/time.h"
#include "platform/render/shapes/line_renderer.h"

namespace {
/// A leg never folds up to less than this share of its reach.
constexpr float shortestShare = 0.85f;
constexpr float restingWaveSpeed = 0.25f;
/// Degrees a second by which a foot that nothing drags creeps back under the body.
constexpr float settlingSpeed = 120;
}  // namespace

void Prosthetic::OnCreate() {
    pawn_ = sceneObject()->GetInParents<DragablePawn>();
    SuspensionManager::Register(this);
}

void Prosthetic::OnEnable() {
    // Both start at the same spot, so the leg doesn't sweep in from an old position.
    target_ = current_ = sceneObject()->position2D() + defaultDirection * maxDistance;
}

void Prosthetic::OnLateUpdate() {
    if (isSuspended_) return;
    const Vec2 hip = sceneObject()->position2D();
    MoveFoot(hip);
    UpdateLineRenderer(hip);
}

void Prosthetic::MoveFoot(Vec2 hip) {
    const float shortest = shortestShare * maxDistance;
    const Vec2 rest = Math::Normalized(Vec2(sceneObject()->TransformVector({defaultDirection, 0})));
    float swing = Math::Clamp(Math::SignedAngle(rest, target_ - hip), -angle / 2, angle / 2);
    // At 60 frames a second this takes 2 degrees off each frame.
    swing = Math::MoveTowards(swing, 0, settlingSpeed * Time::deltaTime());
    const float reach = Math::Clamp(glm::distance(hip, target_), shortest, maxDistance);
    target_ = hip + Math::Rotated(rest, swing) * reach;

    const float stretch = glm::distance(hip, current_);
    // The further overstretched, the faster it catches up: a stretch of 2 with maxDistance 1
    // covers 0.45 of the gap instead of 0.2.
    current_ = Math::Lerp(current_, target_, 0.2f + 0.25f * glm::max(stretch - maxDistance, 0.f));
    if (stretch < shortest) current_ = hip + Math::Normalized(current_ - hip) * shortest;
}

void Prosthetic::UpdateLineRenderer(Vec2 hip) {
    const float liveliness =
        pawn_->IsUnderWater() || pawn_->IsBeingDragged() ? 1 : restingWaveSpeed;
    // Time is summed up, so a change of liveliness alters the wave's pace without a jump.
    timeSpent_ += liveliness * Time::deltaTime() * (frequency + 0.25f * legNumber);
    const float phase = Math::pi / 4 * legNumber + timeSpent_;

    const Vec2 leg = current_ - hip;
    // As long as the leg itself, so the wave grows with it.
    const Vec2 across{leg.y, -leg.x};
    auto& points = Get<LineRenderer>()->points;
    points.clear();
    // Ten segments need 11 points. legSegments is a divisor and must be above 0.
    for (int i = 0; i <= legSegments; i++) {
        const float along = static_cast<float>(i) / legSegments;
        const float wave = curve.Evaluate(along) * std::sin(phase + along) * waveAmplitude;
        points.push_back(hip + leg * along + across * wave);
    }
}
