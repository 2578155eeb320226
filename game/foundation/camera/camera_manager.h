#pragma once

#include "platform/scene/behaviour.h"

class Camera;
class CameraController;
class UiRect;
struct Touch;

/// Tells whether a point of the world is in the game camera's view.
class CameraManager final : public Behaviour {
public:
    static inline Ref<CameraManager> instance;

    /// That of the scene's CameraController, if it has one.
    Ref<Camera> cam;

    /// The margins are fractions of the view. False on a margin's line, and without a camera.
    bool IsWithinView(Vec3 point, float minXMargin, float minYMargin, float maxXMargin,
                      float maxYMargin) const;
    bool IsWithinView(Vec3 point, float margin) const {
        return IsWithinView(point, margin, margin, margin, margin);
    }

private:
    void OnCreate() override;
};

/// Switches the following of the CameraController on its object, if there is one, axis by axis.
class CameraFollowAxisExtension final : public Behaviour {
public:
    void SetFollowHorizontal(bool follow);
    void SetFollowVertical(bool follow);
};

/// Makes the camera of its object known as the one that sees the reward cards.
class RewardCam final : public Behaviour {
public:
    static inline Ref<Camera> instance;

private:
    void OnCreate() override;
};

namespace Tamrion::Helpers::CameraHelper {

/// Empty without a CameraController.
Ref<Camera> controllerCamera();
/// These two go through that camera, or else the main one.
Vec2 ScreenToWorldPoint(Vec2 point);
Vec2 WorldToScreenPoint(Vec2 point);

}  // namespace Tamrion::Helpers::CameraHelper

namespace GestureExtensions {
Vec2 ToWorldPoint(const Touch& gesture);
}

namespace RectTransformExtensions {
/// Whether it shows the camera its front. False without a camera.
bool IsVisibleFromCamera(const UiRect& rect, const Ref<Camera>& camera);
}  // namespace RectTransformExtensions
