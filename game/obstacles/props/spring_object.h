#pragma once

#include <optional>

#include "platform/scene/behaviour.h"

class Body;
class SpringJoint;
struct Touch;

/// A body on a spring, which a finger can pull aside and let swing back. A StretchyLine below it
/// marks where the spring is fixed.
class SpringObject final : public Behaviour {
public:
    /// The spring's frequency while a finger holds it.
    float springDragFrequency = 1;

    bool isBeingDragged() const { return fingerIndex_.has_value(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnTouchStart(const Touch& touch);
    void OnTouchDown(const Touch& touch);
    void OnTouchUp(const Touch& touch);
    void LetGo();

    Ref<Body> body_;
    Ref<SpringJoint> spring_;
    float springStartFrequency_ = 0;
    std::optional<int> fingerIndex_;
};
