/*
 * On each late update, puts an arrow on the edge of a box around the view's centre, in the
 * direction of the target, and shows it only while CameraManager finds the target out of view.
 * Aiming comes before showing, so an arrow that pops up is already in place. The placement uses
 * the camera on this object, whereas the visibility test uses the one that CameraManager holds.
 */
#include "game/foundation/camera/camera_point_to_target.h"

#include "game/foundation/camera/camera_manager.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace {

/// The share of the view's height that the arrow keeps to, clear of the buttons in the corners.
constexpr float heightShare = 0.58f;
constexpr float viewMargin = 0.05f;
constexpr float shownScale = 2;
constexpr float popSeconds = 0.3f;
constexpr float shrinkSeconds = 0.2f;

}  // namespace

void CameraPointToTarget::OnCreate() {
    instance = this;
    arrow_ = arrowTemplate.Instantiate();
    arrow_->SetActive(false);
}

void CameraPointToTarget::OnLateUpdate() {
    // Without a target the arrow is not moved, and shrinks where it last stood.
    if (target_) Aim();
    SetShown(target_ && !CameraManager::instance->IsWithinView(target_->position(), viewMargin));
}

void CameraPointToTarget::Aim() {
    const auto camera = Get<Camera>();
    const Vec3 center = sceneObject()->position() + Vec3(0, 0, cameraZOffset);
    const Vec2 direction = target_->position() - center;
    const Vec2 extents = camera->orthographicSize * Vec2(camera->aspect(), heightShare);

    const Vec2 reach = glm::abs(direction) / extents;
    // The larger share decides which edge the arrow meets. With extents (8, 4) and direction (16,
    // 4) the reach is (2, 1), and dividing the direction by 2 puts the arrow at (8, 2) from the
    // centre, on the side edge.
    const float furthest = std::max(reach.x, reach.y);
    // A target right at the centre gives no direction, and the division below would be by zero.
    if (furthest == 0) return;
    arrow_->SetPosition(center + Vec3(direction / furthest, 0));
    // The arrow's drawing points up rather than along the x axis, hence the quarter turn back.
    arrow_->SetAngle(Math::AngleOf(direction) - 90);
}

void CameraPointToTarget::SetShown(bool shown) {
    // This is called every frame; the exchange stores the new state and lets only a change
    // through, so a running tween is not restarted each time.
    if (std::exchange(isShown_, shown) == shown) return;
    Tween::KillAll(arrow_);
    if (shown) {
        arrow_->SetActive(true);
        arrow_->SetLocalScale(0);
        Tween::Scale(arrow_, shownScale, popSeconds).SetEase(Ease::OutCubic);
    } else {
        Tween::Scale(arrow_, 0, shrinkSeconds).SetEase(Ease::OutExpo);
    }
}
