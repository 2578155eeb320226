#pragma once

#include "platform/scene/behaviour.h"

/// Spins its object.
class Rotate final : public Behaviour {
public:
    static constexpr bool copyable = true;

    /// About those axes that it spins about.
    bool randomStartRotation = false;
    Vec3 rotationDirection{0, 0, 1};
    /// Degrees a second.
    float speed = 100;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Keeps the front of its flat object towards a target, such as a camera.
class LookAt final : public Behaviour {
public:
    static constexpr bool copyable = true;

    Ref<SceneObject> target;

private:
    void OnUpdate() override;
};

/// Keeps its object upright, whatever its parents do.
class IgnoreParentRotation final : public Behaviour {
public:
    static constexpr bool copyable = true;

private:
    void OnLateUpdate() override { sceneObject()->SetRotation(Math::noRotation); }
};

/// Holds its object at an offset from its parent, which is given as shares of the greatest one.
class OffsetDolly final : public Behaviour {
public:
    float HorizontalOffset = 0;
    float VerticalOffset = 0.3f;
    float maxOffset = 5;

private:
    void OnUpdate() override {
        sceneObject()->SetLocalPosition(maxOffset * Vec3(HorizontalOffset, VerticalOffset, 0));
    }
};

/// Keeps the joint of its object as it was when the scene started, instead of letting it measure
/// itself again each time that it is enabled. Each flag says whether that measure is kept.
class DisableAutoConfigureOnStart final : public Behaviour {
public:
    static constexpr bool copyable = true;

    bool angle = true, anchor = true, distance = true, offset = true, target = true;

private:
    void OnStart() override;
};
