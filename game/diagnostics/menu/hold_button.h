#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/pointer/pointer_listeners.h"

class UiRect;

/// A button that fires only when it has been held for a while. Its object has an image, and its
/// first child sinks while it is held.
class HoldButton final : public Behaviour, public IPressListener {
public:
    float holdDuration = 3;
    Sprite onDown;
    Event<> onExecute;

private:
    void OnCreate() override;
    void OnDisable() override { Deactivate(); }
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Deactivate(); }
    void Deactivate();

    Sprite startSprite_;
    Ref<UiRect> content_;
    Vec2 contentDefaultAnchoredPosition_{};
    bool active_ = false;
    float activeTime_ = 0;
};
