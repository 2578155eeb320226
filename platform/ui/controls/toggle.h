#pragma once

#include "platform/ui/controls/control.h"

class Graphic;

/// A control that a tap switches on and off.
class Toggle final : public Control {
public:
    static constexpr bool copyable = true;

    explicit Toggle(bool isOn = false) : isOn_(isOn) {}

    /// Only on a change, be it by a tap or by SetOn.
    Event<bool> onValueChanged;

    /// Optional: its object is active while the toggle is on.
    Ref<Graphic> checkMark;

    bool isOn() const { return isOn_; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

private:
    void OnCreate() override { SetOnWithoutNotify(isOn_); }
    void OnClicked() override { SetOn(!isOn_); }

    bool isOn_;
};
