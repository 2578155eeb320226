/*
 * Lets a view lay itself out anew when the screen turns and before each showing. A resize that
 * keeps the orientation calls nothing.
 */
#include "family/shell/layout/view_supporting_orientation_change.h"

#include <utility>

#include "platform/ui/ui_rect.h"

Routine ViewSupportingOrientationChange::SetVisibleAnimation(bool visible) {
    if (visible) ChangeOrientation();
    co_await View::SetVisibleAnimation(visible);
}

void ViewSupportingOrientationChange::OnCreate() {
    UiRect::Of(sceneObject())
        ->onResized.Subscribe(this, &ViewSupportingOrientationChange::OnResized);
    // orientation_ starts as LandscapeLeft, so a view created in landscape first gets
    // ChangeOrientation when it is shown.
    OnResized();
}

void ViewSupportingOrientationChange::OnResized() {
    const ScreenOrientation now = Orientation::current();
    if (std::exchange(orientation_, now) != now) ChangeOrientation();
}
