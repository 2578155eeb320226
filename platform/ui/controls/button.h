#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/controls/control.h"

class Image;

/// Raises onClick when a finger presses it and lifts on it.
class Button final : public Control {
public:
    static constexpr bool copyable = true;

    /// A finger has come down on a button that is not silent. The app answers with its tap sound.
    static inline Event<> onAnyPressed;

    Event<> onClick;
    /// For a backdrop, or a button with a sound of its own.
    bool silent = false;

    /// Its face, if it has one, and what that shows instead of its own sprite in these states.
    Ref<Image> image;
    Sprite pressedSprite;
    Sprite disabledSprite;

    /// Does what a tap does: nothing unless the button responds.
    void Click();

private:
    void OnClicked() override { onClick.Raise(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnStateChanged() override;
    void OnEnable() override;

    /// The face's own sprite, while another stands in for it.
    std::optional<Sprite> ownSprite_;
};
