/*
 * Finds the camera of the current CameraController and uses it to test whether points are in view
 * and to convert between screen and world. The conversions look the camera up on each call and
 * fall back on the main one, while CameraManager keeps what it found on creation and has no
 * fallback.
 */
#include "game/foundation/camera/camera_manager.h"

#include "platform/camera/camera_controller.h"
#include "platform/input/touches.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_rect.h"

using namespace Tamrion::Helpers;

namespace {

// The conversions use the result without a test, so at least one of the two cameras has to exist
// when they are called.
Ref<Camera> GameCamera() {
    const auto camera = CameraHelper::controllerCamera();
    return camera ? camera : Camera::main();
}

}  // namespace

void CameraManager::OnCreate() {
    instance = this;
    // Looked up once, so the CameraController has to be current by now for its camera to be found.
    cam = CameraHelper::controllerCamera();
}

bool CameraManager::IsWithinView(Vec3 point, float minXMargin, float minYMargin, float maxXMargin,
                                 float maxYMargin) const {
    if (!cam) return false;
    const Vec3 view = cam->WorldToViewport(point);
    // The viewport runs from 0 to 1 on both axes, so margins of 0.25 admit only values between
    // 0.25 and 0.75. Depth plays no part in the answer.
    return view.x > minXMargin && view.x < 1 - maxXMargin && view.y > minYMargin &&
           view.y < 1 - maxYMargin;
}

void CameraFollowAxisExtension::SetFollowHorizontal(bool follow) {
    if (const auto controller = Get<CameraController>()) controller->followHorizontal = follow;
}

void CameraFollowAxisExtension::SetFollowVertical(bool follow) {
    if (const auto controller = Get<CameraController>()) controller->followVertical = follow;
}

void RewardCam::OnCreate() {
    instance = Get<Camera>();
}

Ref<Camera> CameraHelper::controllerCamera() {
    const auto controller = CameraController::current();
    return controller ? controller->camera() : nullptr;
}

Vec2 CameraHelper::ScreenToWorldPoint(Vec2 point) {
    return GameCamera()->ScreenToWorld(Vec3(point, 0));
}

Vec2 CameraHelper::WorldToScreenPoint(Vec2 point) {
    return GameCamera()->WorldToScreen(Vec3(point, 0));
}

Vec2 GestureExtensions::ToWorldPoint(const Touch& gesture) {
    return CameraHelper::ScreenToWorldPoint(gesture.position);
}

bool RectTransformExtensions::IsVisibleFromCamera(const UiRect& rect, const Ref<Camera>& camera) {
    // The product is 0 or more while the two forward directions are at most 90 degrees apart, so a
    // rectangle seen exactly edge-on still counts. Only directions are compared: a rectangle
    // outside the view can pass.
    return camera && glm::dot(camera->sceneObject()->forward(), rect.sceneObject()->forward()) >= 0;
}
