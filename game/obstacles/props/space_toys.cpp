/*
 * Moves a camera eye on a cable towards the nearest Verozero, and fades a screen's hum in and out
 * by its motion sensor. Each late update finds a goal and a gaze for the eye, moves it by a part
 * of a limited step, sets the sound by the size of that step and lets the cable trail after. The
 * cable's points are made once at the start, and later changed in place. The screen keeps one
 * fade, which a new start or stop replaces.
 */
#include "game/obstacles/props/space_toys.h"

#include "game/foundation/numbers/bezier_curve.h"
#include "game/obstacles/nearest_verozero.h"
#include "game/obstacles/props/sensors.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/shapes/line_renderer.h"

namespace {

constexpr float eyeSpeed = 10;
constexpr float smallestMove = 0.01f;
constexpr float humVolume = 0.4f;
constexpr float humFadeSeconds = 0.5f;

void PointUpAlong(const Ref<SceneObject>& object, Vec2 direction) {
    // `AngleOf` measures from the right, and the object looks along its up, hence the 90 degrees:
    // a direction to the right gives -90. A zero direction has no angle and leaves the object as
    // it is.
    if (direction != Vec2(0)) object->SetAngle(Math::AngleOf(direction) - 90);
}

}  // namespace

void SpaceWebCam::OnStart() {
    startPosition_ = eye->position2D();
    // `UpdateCable` only moves points that exist, so the full shape must be set first.
    cable->points = CableShape();
    sound->SetVolume(0);
}

void SpaceWebCam::OnSuspended() {
    sound->SetVolume(0);
}

std::vector<Vec2> SpaceWebCam::CableShape() const {
    const Vec2 base = sceneObject()->position2D();
    const Vec2 end = eye->position2D();
    const Vec2 way = end - base;
    // It is straight when the eye is level with the base, or right above it.
    const float bend = Math::Clamp01(glm::min(glm::abs(way.x), glm::abs(way.y))) *
                       Math::Sign(way.x) * (way.y < 0 ? 1.f : -1.f);
    // For an eye at (3, 4) from the base the bend is -1, and the offset (-0.8, 0.6) bulges the
    // cable up and back.
    const Vec2 offset = Math::Rotated(Math::Normalized(way), -90) * bend;
    const Tamrion::WritingLock::BezierCurve::Bezier curve{base, base + way * 0.3f + offset,
                                                          base + way * 0.7f + offset, end};

    std::vector<Vec2> points;
    // Both ends are included, so 10 segments give 11 points.
    for (int i = 0; i <= legSegments; ++i)
        points.push_back(curve.Evaluate(static_cast<float>(i) / legSegments));
    return points;
}

void SpaceWebCam::OnLateUpdate() {
    if (isSuspended()) return;
    const Vec2 base = sceneObject()->position2D();
    const Vec2 position = eye->position2D();
    Vec2 goal = startPosition_;
    Vec2 gaze = position - startPosition_;
    if (const auto seen = NearestVerozero(base, viewDistance)) {
        gaze = Math::Normalized(seen->sceneObject()->position2D() - position);
        // The goal lies `range` from the base, but in the direction seen from the eye.
        goal = base + gaze * range;
    }
    PointUpAlong(eye, gaze);

    const float longestStep = eyeSpeed * Time::deltaTime();
    // At 0.02 seconds a frame the longest step is 0.2, of which a speed of 0.1 takes 0.02.
    const Vec2 step = Math::ClampLength(goal - position, longestStep);
    // This also returns before the division below when no time has passed.
    if (glm::length(step) < smallestMove) return sound->SetVolume(0);
    eye->SetPosition(position + step * Math::Clamp01(speed));
    sound->SetVolume(glm::length(step) / longestStep);
    UpdateCable();
}

void SpaceWebCam::UpdateCable() {
    const std::vector<Vec2> shape = CableShape();
    std::vector<Vec2>& points = cable->points;
    // `legSegments` must not change after the start, for both lists are walked by one index.
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = Math::Lerp(points[i], shape[i], speed * 2);
    PointUpAlong(attachmentPointPivot, points.back() - points[points.size() - 2]);
}

void XRayScreen::OnCreate() {
    Get<MotionSensor>()->onMotionStart.Subscribe(this, &XRayScreen::Play);
    Get<MotionSensor>()->onMotionEnd.Subscribe(this, &XRayScreen::Stop);
}

void XRayScreen::Play() {
    // Otherwise the end of an old fade-out would stop the sound that is just starting.
    fade_.Kill();
    source->SetVolume(0);
    source->Play();
    fade_ = Tween::Volume(source, humVolume, humFadeSeconds);
}

void XRayScreen::Stop() {
    fade_.Kill();
    fade_ = Tween::Volume(source, 0, humFadeSeconds).OnComplete([hum = source] { hum->Stop(); });
}
