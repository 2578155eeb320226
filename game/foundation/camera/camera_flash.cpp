/*
 * Keeps the flash's canvas disabled except while a flash is fading. The static call reaches the
 * scene's flash through the instance that registered itself on creation, makes its group opaque,
 * enables the canvas and switches it off again when the fade ends.
 */
#include "game/foundation/camera/camera_flash.h"

#include "game/foundation/tumo_exception.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

void CameraFlash::OnCreate() {
    // With several in a scene, the one created last does the flashing.
    instance_ = this;
    Get<Canvas>()->SetEnabled(false);
}

void CameraFlash::FlashCamera(float duration) {
    if (!instance_) {
        throw Tumo::Debugging::TumoException(
            "Tried to flash the Camera but flash doesn't exist in the scene.");
    }
    const auto canvas = instance_->Get<Canvas>();
    const auto group = instance_->Get<CanvasGroup>();
    Tween::KillAll(group);  // The end of an earlier flash would cut this one short.
    group->SetAlpha(1);
    canvas->SetEnabled(true);
    Tween::Fade(group, 0, duration).OnComplete([canvas] { canvas->SetEnabled(false); });
}
