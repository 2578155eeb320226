/*
 * Fits the alert once on creation, and again whenever its own rectangle or that of its canvas
 * changes size.
 */
#include "game/foundation/alerts/alert_scaler.h"

#include "platform/ui/canvas.h"

namespace Tumo::UI {

void AlertScaler::OnCreate() {
    UiRect::Of(sceneObject())->onResized.Subscribe(this, &AlertScaler::Fit);
    if (const auto canvas = Canvas::Of(sceneObject()))
        canvas->uiRect()->onResized.Subscribe(this, &AlertScaler::Fit);
    Fit();
}

void AlertScaler::Fit() {
    const auto canvas = Canvas::Of(sceneObject());
    const float needed = UiRect::Of(sceneObject())->sizeDelta().x + margin;
    // With a canvas 600 wide and 704 + 96 needed the scale is 0.75. A canvas wider than needed
    // gives 1, so the alert is not enlarged. The test on `needed` also keeps the division from
    // zero.
    if (canvas && needed > 0)
        sceneObject()->SetLocalScale(Math::Clamp01(canvas->uiRect()->width() / needed));
}

}  // namespace Tumo::UI
