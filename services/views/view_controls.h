#pragma once

#include "services/views/view.h"

class Button;
class Toggle;

namespace orvo::ViewSystem {

/// Hides the view on its object when a button, usually one behind the view, is tapped.
class ViewOverlay final : public Behaviour {
public:
    Ref<Button> overlay;

private:
    void OnStart() override;
};

/// Keeps a toggle and a view in step, whichever of them changes.
class ViewToggler final : public Behaviour {
public:
    Ref<View> target;
    Ref<Toggle> toggle;

private:
    void OnStart() override;
    void OnVisibilityChange(IView& view);
    void OnOverlayClick(bool value);

    bool selfChange_ = false;
};

}  // namespace orvo::ViewSystem
