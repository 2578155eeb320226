#pragma once

#include "platform/scene/behaviour.h"

/// A flash over the whole screen. Its object has the Canvas and a CanvasGroup.
class CameraFlash final : public Behaviour {
public:
    /// Lights up at once, and fades. Throws TumoException if the scene has no flash.
    static void FlashCamera(float duration);

private:
    static inline Ref<CameraFlash> instance_;

    void OnCreate() override;
};
