#include "services/views/spinners/spinner_templates.h"

#include "platform/ui/widgets/widgets.h"
#include "services/views/spinners/canvas_group_view_animator.h"
#include "services/views/spinners/spinner.h"
#include "services/views/spinners/spinner_view.h"

namespace Quillnest::Views::Spinners {
namespace {

constexpr int frontSortingOrder = 1000;
constexpr Vec2 panelSize{220, 220};
constexpr float panelMargin = 44;
constexpr Vec2 smallSize{64, 64};
/// As a fraction of the square that the dots go round in.
constexpr float dotSize = 0.42f;

void AddDots(const UiParent& parent, const Place& place) {
    const auto square = AddRect(parent, "Dots", place);
    const auto spinner = square->sceneObject()->Add<Spinner>();
    const std::pair<Vec2, Color> dots[] = {{Anchors::topLeft, Theme::coral},
                                           {Anchors::topRight, Theme::sunny},
                                           {Anchors::bottomRight, Theme::leaf},
                                           {Anchors::bottomLeft, Theme::teal}};
    for (const auto& [corner, color] : dots) {
        const Vec2 min = corner * (1 - dotSize);
        const auto dot =
            AddImage(square, "Dot", Place::Between(min, min + dotSize),
                     {.sprite = Sprite("ui/widgets/face"), .color = color, .pickable = false});
        spinner->items.push_back(dot->uiRect());
    }
}

void AddFadingView(const Ref<SceneObject>& root) {
    root->Add<CanvasGroup>();
    root->Add<SpinnerView>()->invisibleOnStart = true;
    root->Add<CanvasGroupViewAnimator>();
}

}  // namespace

void BuildLargeSpinner(Ref<SceneObject> root) {
    SetPlace(root, Place::Fill());
    const auto canvas = MakeCanvas(root, {.sortingOrder = frontSortingOrder});
    canvas->SetOverridesSorting(true);
    AddDimmer(canvas, "Dimmer");
    AddDots(AddPanel(canvas, "Panel", Place::Center(panelSize)),
            Place::Fill(Margins::All(panelMargin)));
    AddFadingView(root);
}

void BuildSmallSpinner(Ref<SceneObject> root) {
    SetPlace(root, Place::Center(smallSize));
    root->Add<Canvas>();
    AddDots(root, Place::Fill());
    AddFadingView(root);
}

}  // namespace Quillnest::Views::Spinners
