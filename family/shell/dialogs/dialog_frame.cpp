/*
 * Builds the parts that dialog templates share: the canvas, a backdrop that can be clicked, and a
 * panel whose column takes the heading and the texts in the order they are added. The frame only
 * keeps references to what it made, so it can be dropped once the template is built.
 */
#include "family/shell/dialogs/dialog_frame.h"

#include "family/shell/layout/layout_aids.h"
#include "platform/ui/layout/layout_element.h"
#include "services/views/spinners/canvas_group_view_animator.h"

namespace Zevrin::Family::UserDialogSystem {

namespace {

constexpr float fadeSeconds = 0.15f;
/// Enough to hide a spinner behind it.
constexpr float leastHeight = 260;
constexpr float headingSize = 40;
constexpr Vec2 closeSize{76, 76};
constexpr Vec2 closeOffset{-18, -18};

}  // namespace

void BuildDialogCanvas(Ref<SceneObject> root) {
    MakeCanvas(root, {.sortingOrder = dialogSortingOrder, .scaler = {.turnsWithScreen = true}});
}

DialogFrame::DialogFrame(const Ref<SceneObject>& root) {
    SetPlace(root, Place::Fill());
    root->Add<Canvas>();
    root->Add<CanvasGroup>();
    root->Add<Quillnest::Views::Spinners::CanvasGroupViewAnimator>()->duration = fadeSeconds;

    overlayButton = AddDimmer(root, "Backdrop")->sceneObject()->Add<Button>();
    // The backdrop is a button only to catch clicks, so it gives neither visible nor audible
    // feedback.
    overlayButton->feedback = ControlFeedback::None();
    overlayButton->silent = true;
    // The height of 0 is no fixed size: the column's content sets it, and the layout element keeps
    // it from falling below leastHeight.
    panel = AddColumnPanel(root, "Panel", Place::Center({width, 0}));
    panel->sceneObject()->GetOrAdd<LayoutElement>()->SetMinHeight(leastHeight);
}

Ref<Label> DialogFrame::AddHeading() const {
    return AddLabel(panel, "Title", Place::Wide(), {.size = headingSize, .bold = true});
}

Ref<Label> DialogFrame::AddText(std::string name) const {
    return AddLabel(panel, std::move(name), Place::Wide());
}

Ref<Button> DialogFrame::AddCloseButton() const {
    const Place place = Place::At(Anchors::topRight, closeSize, closeOffset);
    const auto button = BindButtonAnimation(AddRoundButton(
        panel, "Close", place, {.icon = Sprite("ui/icons/close"), .color = Theme::sand}));
    // Taken out of the column, the button does not become another row. Its place is then set
    // again, so that the corner holds and not a position given by the layout.
    button->sceneObject()->GetOrAdd<LayoutElement>()->SetOptions({.ignoresLayout = true});
    button->uiRect()->SetPlace(place);
    return button;
}

}  // namespace Zevrin::Family::UserDialogSystem
