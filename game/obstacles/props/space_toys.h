#pragma once

#include <vector>

#include "game/foundation/suspension/quick_suspend_base.h"
#include "platform/core/math.h"
#include "platform/tween/tween.h"

class AudioSource;
class LineRenderer;

/// An eye on a bendy cable, fixed at its object, that leans out to look at the nearest Verozero.
class SpaceWebCam final : public QuickSuspendBase {
public:
    Ref<LineRenderer> cable;
    /// It looks along its up.
    Ref<SceneObject> eye;
    /// The eye's mount, which is turned along the end of the cable.
    Ref<SceneObject> attachmentPointPivot;
    Ref<AudioSource> sound;
    float viewDistance = 10;
    /// The share of each step that it takes.
    float speed = 0.1f;
    /// How far from its base it leans.
    float range = 3;
    int legSegments = 10;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnSuspended() override;
    std::vector<Vec2> CableShape() const;
    void UpdateCable();

    Vec2 startPosition_{};
};

/// Hums while the MotionSensor of its object notices anything.
class XRayScreen final : public Behaviour {
public:
    Ref<AudioSource> source;

private:
    void OnCreate() override;
    void Play();
    void Stop();

    Tween fade_;
};
