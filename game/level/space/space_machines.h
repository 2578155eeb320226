#pragma once

#include "platform/scene/behaviour.h"

/// A big button that stays down once something has pushed it.
class SpaceButton final : public Behaviour {
public:
    /// It has a body of its own.
    Ref<SceneObject> redButton;
    Event<> OnPressed;

    bool isPressed() const { return isPressed_; }
    void PressureCheck();
    void Reset();

private:
    void OnStart() override { cachedPosition_ = redButton->position2D(); }
    void OnUpdate() override { PressureCheck(); }

    Vec2 cachedPosition_{};
    bool isPressed_ = false;
};

/// A gate whose halves slide up and down.
class SpaceDoor final : public Behaviour {
public:
    Ref<SceneObject> topDoor, bottomDoor;
    /// How far each of them moves.
    float doorPositionModifier = 0;

    void OpenDoors();
};

/// A lamp that swells and dims at a pace of its own.
class SpaceLightFade final : public Behaviour {
    void OnCreate() override;
};

/// It stands on the object's origin.
Ref<SpaceButton> BuildSpaceButton(const Ref<SceneObject>& root);
/// Round the object's origin. It opens into the ground, which must be half as thick as it is high.
Ref<SpaceDoor> BuildSpaceDoor(const Ref<SceneObject>& root, float height);
void BuildSpaceLight(const Ref<SceneObject>& root);
