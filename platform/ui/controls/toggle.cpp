/*
 * SetOn skips an unchanged state, while SetOnWithoutNotify applies it to the check mark
 * regardless, as OnCreate needs.
 */
#include "platform/ui/controls/toggle.h"

#include "platform/ui/graphics/graphic.h"

void Toggle::SetOn(bool on) {
    if (on == isOn_) return;
    SetOnWithoutNotify(on);
    onValueChanged.Raise(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    isOn_ = on;
    if (checkMark) checkMark->sceneObject()->SetActive(on);
}
