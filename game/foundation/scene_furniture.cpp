/*
 * Assembles in code the objects that scenes share. BuildSceneBasics makes the curtain, the alert
 * panel and the time controller; the game camera, the dimmer and the flash have builders of their
 * own, to be called as needed. Each piece that covers the screen gets its own canvas, whose
 * options set its place in the sorting order, and then the component that drives it. Several
 * builders return that component, so that the caller can go on to use it.
 */
#include "game/foundation/scene_furniture.h"

#include "game/foundation/alerts/alert.h"
#include "game/foundation/alerts/alert_scaler.h"
#include "game/foundation/camera/camera_flash.h"
#include "game/foundation/camera/camera_manager.h"
#include "game/foundation/camera/camera_point_to_target.h"
#include "game/foundation/camera/screen_fitting.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/foundation/time/time_controller.h"
#include "game/foundation/time/time_manager_singleton.h"
#include "game/foundation/ui/panel.h"
#include "game/foundation/ui/ui_fade.h"
#include "platform/camera/camera_controller.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/widgets/widgets.h"

using Tumo::UI::UIFade;
using Tumo::UI::Alerts::Alert;

namespace {

/// Patterned paper, whose pictures keep their shape on any screen.
class CurtainPaper final : public Graphic {
public:
    std::shared_ptr<Texture> texture() const override { return pattern_.texture(); }

private:
    void BuildMesh(Mesh& mesh, const Rect& rect) override {
        // The tile is as large as the pattern itself, so a larger rect gets more tiles instead of
        // stretched ones.
        pattern_.AddTiledTo(mesh, rect, Color::white, pattern_.size());
    }

    Sprite pattern_ = "foundation/curtain";
};

Ref<UIFade> AddFade(const UiParent& parent) {
    const auto image = AddDimmer(parent, "Dimmer");
    // The image starts out transparent, so a new dimmer darkens nothing until its alpha is raised.
    image->SetAlpha(0);
    return image->sceneObject()->Add<UIFade>();
}

// The tween moves a child and not the root, so the bobbing does not interfere with whatever places
// the arrow. The picture goes to a local height of -0.2 in 0.45 seconds and then back, so a full
// bob takes 0.9 seconds.
void BuildGoalArrow(Ref<SceneObject> root) {
    const auto picture = root->AddChild("Picture");
    picture->Add<SpriteRenderer>("foundation/marks/arrow")->SetSortingLayer(SortingLayers::ui);
    picture->Add<TweenAnimation>([](Ref<SceneObject> self) {
        return Tween::LocalMoveY(self, -0.2f, 0.45f)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::forever, Tween::Loop::Yoyo);
    });
}

}  // namespace

void BuildSceneBasics() {
    BuildCurtain();
    BuildAlertPanel();
    BuildTimeController();
}

Ref<TransitionManager> BuildCurtain() {
    const auto canvas = CreateCanvas("Curtain", {.sortingOrder = CanvasOrder::curtain});
    canvas->sceneObject()->SetLayer(Layers::TRANSITIONS);
    const auto paper = AddCurtainPaper(canvas);
    paper->pickable = false;
    paper->material.shader = "Curtain";
    // The manager sits on the same object as the paper, so it can reach the graphic and its
    // material there.
    return paper->sceneObject()->Add<TransitionManager>();
}

Ref<Graphic> AddCurtainPaper(const UiParent& parent) {
    return AddRect(parent, "Paper")->sceneObject()->Add<CurtainPaper>();
}

Ref<Alert> BuildAlertPanel() {
    const auto canvas = CreateCanvas("Alerts", {.sortingOrder = CanvasOrder::alert});
    // The fade is added to the canvas before the alert, so that it comes first among the children
    // and lies behind the sheet.
    const auto fade = AddFade(canvas);
    fade->ignoreInstance = true;

    const auto alert = AddRect(canvas, "Alert")->sceneObject()->Add<Alert>();
    const auto panel = AddGroup(alert, "Panel");
    panel->sceneObject()->Add<Tumo::UI::Panel>();
    const auto sheet = AddColumnPanel(panel, "Sheet", Place::Center({904, 0}));
    sheet->sceneObject()->Add<Tumo::UI::AlertScaler>();

    // The alert gets its parts by reference here, so a part that is added to the sheet for it to
    // fill in must be assigned here as well.
    alert->fade = fade;
    alert->title = AddTitle(sheet, "Title", Place::Wide(), "");
    alert->description = AddLabel(sheet, "Description", Place::Wide());
    alert->buttonHolder =
        AddRow(sheet, "Buttons", Place::Wide(), {.spacing = 24, .padding = {.top = 12}})
            ->sceneObject();
    AddTextButton(alert->buttonHolder, "Button", Place::Sized(0, Theme::childTarget),
                  {.textSize = 34});
    return alert;
}

void BuildTimeController() {
    // Only the recipe for the "Play Time" object is handed over. The object itself comes into
    // being when the template is instantiated, not in this call.
    SceneObject::Create("TimeController")->Add<TimeController>()->timeManagerSingletonTemplate =
        Template("Play Time", [](Ref<SceneObject> root) { root->Add<TimeManagerSingleton>(); });
}

Ref<Camera> BuildGameCamera(Color background) {
    const auto object = SceneObject::Create("Main Camera");
    object->tag = Camera::mainTag;
    // The camera stands back along z, so that flat objects at z 0 are in front of it.
    object->SetPosition(Vec3(0, 0, -10));
    const auto camera = object->Add<Camera>();
    camera->backgroundColor = background;
    // The inverted mask draws every layer except UI_EFFECT, so a newly added layer is visible to
    // this camera by default.
    camera->cullingMask = ~LayerMask::Of(Layers::UI_EFFECT);

    object->Add<CameraController>();
    object->Add<CameraManager>();
    object->Add<CameraFollowAxisExtension>();
    object->Add<ScaleByScreenPhysicalSize>();
    // After the controller, so that the arrow is placed when the camera has moved.
    object->Add<CameraPointToTarget>()->arrowTemplate = Template("Goal Arrow", BuildGoalArrow);
    return camera;
}

Ref<UIFade> BuildDimmer(const CanvasOptions& canvas) {
    return AddFade(CreateCanvas("Shared Dimmer", canvas));
}

void BuildFlash() {
    const auto object = CreateCanvas("Flash", {.sortingOrder = CanvasOrder::flash})->sceneObject();
    // The group and the CameraFlash share the canvas's object, while the light is a child, so the
    // group's alpha applies to the light.
    object->Add<CanvasGroup>();
    AddImage(object, "Light", Place::Fill(), {.pickable = false});
    object->Add<CameraFlash>();
}
