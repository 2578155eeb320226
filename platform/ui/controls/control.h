#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/pointer/pointer_listeners.h"
#include "platform/ui/ui_rect.h"

/// How a control and everything below it is drawn in each state. The squash is only drawn: the
/// object's own scale, and the area that takes touches, stay as they are.
struct ControlFeedback {
    float pressedScale = 0.93f;
    Color normalTint;
    Color pressedTint{0.93f, 0.91f, 0.88f};
    Color disabledTint{1, 1, 1, 0.55f};

    /// For a backdrop, or a control with an animation of its own.
    static constexpr ControlFeedback None() { return {1, {}, {}, {}}; }
};

/// The base of buttons, toggles, sliders and the like. It is pressed through any pickable graphic
/// on or below its object, by one finger at a time.
class Control : public detail::WithUiRect<Behaviour>, public IPressListener, public IHoverListener {
public:
    ControlFeedback feedback;
    /// With whether it is now pressed, whenever that changes.
    Event<bool> onPressedChanged;

    /// The control that was last pressed or selected. A press anywhere else leaves none.
    static Ref<Control> selected();
    static void SetSelected(const Ref<Control>& control);
    void Select() { SetSelected(this); }

    /// One that is not interactable ignores touches, but still covers what is behind it.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Whether it is enabled and interactable, and its canvas groups are too.
    bool responds() const;

    /// Whether the finger that pressed it is still on it.
    bool isPressed() const { return pressed_; }

    /// For the canvas.
    float drawnScale() const;
    Color drawnTint() const;

protected:
    /// Whether this is the finger that pressed it, and it still responds.
    bool IsHeldBy(const PointerEvent& event) const;

    /// A finger has pressed it and lifted on it.
    virtual void OnClicked() {}
    /// isPressed or interactable has changed.
    virtual void OnStateChanged() {}
    virtual void OnDeselected() {}

    /// An override calls these too.
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnPointerClick(const PointerEvent& event) final;
    void OnPointerEnter(const PointerEvent& event) final;
    void OnPointerExit(const PointerEvent& event) final;

    void LetGo();
    void SetPressed(bool pressed);
    /// 0 at rest and 1 when pressed; it dips below 0 as the control springs back.
    float pressDepth() const;

    bool interactable_ = true;
    bool pressed_ = false;
    std::optional<int> heldBy_;
    bool liftedByHolder_ = false;
    std::optional<double> changedAt_;
};
