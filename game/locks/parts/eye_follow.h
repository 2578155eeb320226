#pragma once

#include <optional>

#include "platform/input/input.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/ui_rect.h"

/// A pupil that follows the pointer, within a radius of the middle of its parent.
class EyeFollow final : public Behaviour {
public:
    float radius = 12;
    /// Looked at instead of the pointer.
    Ref<SceneObject> focus;

private:
    static constexpr float smoothTime = 0.125f;

    void OnUpdate() override {
        const auto white = sceneObject()->parent();
        const std::optional<Vec2> point =
            focus ? Vec2(white->InverseTransformPoint(focus->position()))
                  : UiRect::Of(white)->ScreenToLocal(Input::pointerPosition());
        sceneObject()->SetLocalPosition(Math::SmoothDamp(
            Vec2(sceneObject()->localPosition()), Math::ClampLength(point.value_or(Vec2{}), radius),
            dampVel_, smoothTime, Time::deltaTime()));
    }

    Vec2 dampVel_{};
};
