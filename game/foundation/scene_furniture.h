#pragma once

#include "game/foundation/layers.h"
#include "platform/ui/widgets/elements.h"

class Camera;
class TransitionManager;

namespace Tumo::UI {
class UIFade;
}
namespace Tumo::UI::Alerts {
class Alert;
}

// What scenes have in common. Each function adds one root object to the scene that is being built:
//
//     void BuildHouseScene() {
//         BuildSceneBasics();
//         BuildGameCamera(Color::Rgb(0xBFE5E6));
//         BuildFlash();
//         ...

/// What every scene that a child plays in needs: the curtain, the alert panel and the play time.
void BuildSceneBasics();

/// Without it, a load with transition is made at once, with no curtain.
Ref<TransitionManager> BuildCurtain();
/// Looks like the closed curtain: for a screen that takes its place and then fades in.
Ref<Graphic> AddCurtainPaper(const UiParent& parent);
/// Without it, showing an alert throws.
Ref<Tumo::UI::Alerts::Alert> BuildAlertPanel();
/// Without it, no play time is counted.
void BuildTimeController();

/// The main camera of a level or a house, ten units in front of the play plane. It has a
/// CameraController, is zoomed for the screen's size, and carries the arrow to the goal.
Ref<Camera> BuildGameCamera(Color background);
/// The dimmer behind UIFade's static operations. What it is not to dim needs a higher order.
Ref<Tumo::UI::UIFade> BuildDimmer(const CanvasOptions& canvas = {
                                      .sortingOrder = CanvasOrder::dimmer});
/// Without it, CameraFlash::FlashCamera throws.
void BuildFlash();
