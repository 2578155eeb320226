#include "services/views/view_controls.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/toggle.h"

namespace orvo::ViewSystem {

void ViewOverlay::OnStart() {
    overlay->onClick.Subscribe(this, [view = Get<IView>()] { view->SetVisible(false); });
}

void ViewToggler::OnStart() {
    target->onVisibleChange.Subscribe(this, &ViewToggler::OnVisibilityChange);
    toggle->onValueChanged.Subscribe(this, &ViewToggler::OnOverlayClick);
}

void ViewToggler::OnVisibilityChange(IView& view) {
    if (!selfChange_) toggle->SetOn(view.visible());
}

void ViewToggler::OnOverlayClick(bool value) {
    selfChange_ = true;
    target->SetVisible(value);
    selfChange_ = false;
}

}  // namespace orvo::ViewSystem
