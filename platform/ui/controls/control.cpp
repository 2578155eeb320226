/*
 * Follows the one finger that holds a control and turns it into state, feedback and clicks.
 * Holding and being pressed are separate: sliding off clears pressed_ but keeps heldBy_, so
 * sliding back presses again. A click counts only if OnPointerUp came before it and found the
 * holder. The selection is a single one, shared by all controls.
 */
#include "platform/ui/controls/control.h"

#include <cmath>
#include <utility>

#include "platform/ui/canvas_contents.h"
#include "platform/ui/canvas_group.h"

namespace {

constexpr float pressSeconds = 0.06f;
constexpr float springSeconds = 0.35f;
/// How many times it passes its resting size while springing back.
constexpr float springSwings = 2.5f;

Ref<Control> selectedControl;

}  // namespace

Ref<Control> Control::selected() {
    return selectedControl;
}

void Control::SetSelected(const Ref<Control>& control) {
    if (control == selectedControl) return;
    // The new selection is in place before the old control hears of it, so OnDeselected already
    // sees the new one.
    if (const Ref<Control> previous = std::exchange(selectedControl, control)) {
        previous->OnDeselected();
    }
}

void Control::SetInteractable(bool interactable) {
    if (interactable == interactable_) return;
    interactable_ = interactable;
    if (!interactable) {
        SetPressed(false);
        if (selectedControl == this) SetSelected({});
    }
    OnStateChanged();
}

bool Control::responds() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(sceneObject());
}

// Worked out from the clock when it is drawn, so a control needs no update of its own.
float Control::pressDepth() const {
    if (!changedAt_) return 0;
    const auto elapsed = static_cast<float>(Time::realTime() - *changedAt_);
    if (pressed_) return Math::Clamp01(elapsed / pressSeconds);
    const float t = elapsed / springSeconds;
    // A fading swing from 1 to 0. At t = 0.4, 0.14 seconds in, it is 0.36 * cos(pi) = -0.36.
    return t >= 1 ? 0 : (1 - t) * (1 - t) * std::cos(t * springSwings * Math::pi);
}

float Control::drawnScale() const {
    // Unclamped, so that a depth below 0 overshoots: -0.36 with a pressed scale of 0.93 draws at
    // about 1.025.
    return Math::LerpUnclamped(1.f, feedback.pressedScale, pressDepth());
}

Color Control::drawnTint() const {
    if (!interactable_) return feedback.disabledTint;
    return pressed_ ? feedback.pressedTint : feedback.normalTint;
}

bool Control::IsHeldBy(const PointerEvent& event) const {
    return heldBy_ == event.pointerId && responds();
}

void Control::OnEnable() {
    uiRect();
    LetGo();  // It may be the copy of one that was pressed.
    detail::CanvasContents::Invalidate();
}

void Control::OnDisable() {
    LetGo();
    detail::CanvasContents::Invalidate();
    if (selectedControl == this) SetSelected({});
}

void Control::LetGo() {
    heldBy_.reset();
    SetPressed(false);
    // Comes after SetPressed, which stamps the clock; otherwise the control would still be
    // springing back when enabled again.
    changedAt_.reset();
}

void Control::OnPointerDown(const PointerEvent& event) {
    if (heldBy_ || !responds()) return;
    heldBy_ = event.pointerId;
    SetPressed(true);
}

void Control::OnPointerUp(const PointerEvent& event) {
    // Remembered for OnPointerClick, since heldBy_ is cleared just below.
    liftedByHolder_ = heldBy_ == event.pointerId;
    if (!liftedByHolder_) return;
    heldBy_.reset();
    SetPressed(false);
}

void Control::OnPointerClick(const PointerEvent&) {
    if (liftedByHolder_ && responds()) OnClicked();
}

void Control::OnPointerEnter(const PointerEvent& event) {
    if (IsHeldBy(event)) SetPressed(true);
}

void Control::OnPointerExit(const PointerEvent& event) {
    if (heldBy_ == event.pointerId) SetPressed(false);
}

void Control::SetPressed(bool pressed) {
    // A repeat neither restarts the animation nor raises the event again.
    if (pressed == pressed_) return;
    pressed_ = pressed;
    changedAt_ = Time::realTime();
    OnStateChanged();
    onPressedChanged.Raise(pressed);
}
