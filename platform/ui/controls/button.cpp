/*
 * Adds a click event, a shared press event and sprites for its states to the control.
 */
#include "platform/ui/controls/button.h"

#include "platform/ui/graphics/image.h"

void Button::Click() {
    if (responds()) OnClicked();
}

void Button::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // The base must run first, since it is what makes this finger the holder.
    if (IsHeldBy(event) && !silent) onAnyPressed.Raise();
}

void Button::OnStateChanged() {
    if (!image) return;
    const Sprite standIn = !interactable() ? disabledSprite
                           : isPressed()   ? pressedSprite
                                           : Sprite();
    if (standIn) {
        // Saved only once, or going from pressed to disabled would keep the pressed sprite as the
        // face's own.
        if (!ownSprite_) ownSprite_ = image->sprite();
        image->SetSprite(standIn);
    } else if (ownSprite_) {
        image->SetSprite(*ownSprite_);
        ownSprite_.reset();
    }
}

void Button::OnEnable() {
    Control::OnEnable();
    OnStateChanged();
}
