#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

/// Shows the way: an arrow at the edge of its camera's view, while its target is out of sight.
class CameraPointToTarget final : public Behaviour {
public:
    static inline Ref<CameraPointToTarget> instance;

    /// An arrow that points up, with its tip at its origin.
    Template arrowTemplate;
    /// From the camera to the play plane.
    float cameraZOffset = 10;

    /// With none, the arrow goes away.
    void SetTarget(Ref<SceneObject> target) { target_ = std::move(target); }
    const Ref<SceneObject>& target() const { return target_; }
    const Ref<SceneObject>& arrow() const { return arrow_; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void Aim();
    void SetShown(bool shown);

    Ref<SceneObject> target_;
    Ref<SceneObject> arrow_;
    bool isShown_ = false;
};
