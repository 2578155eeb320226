#pragma once

#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"

/// Makes a part of the HUD swell and settle once, to say that it has changed.
inline void JumpForJoy(const Ref<SceneObject>& object, float strength, float seconds) {
    Tween::CompleteAll(object);
    Tween::PunchScale(object, Vec3(strength), seconds, {.vibrato = 1});
}
