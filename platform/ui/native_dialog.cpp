/*
 * Builds a modal alert as an ordinary canvas and tears it down again. Show replaces whatever is
 * up: it dismisses, clears the selection, builds the objects and then stores the content. Two
 * globals carry the state between calls, the content being shown and the canvas object, and
 * Dismiss empties both. A button closes the dialog before it runs its action, so an action may
 * itself call Show without its new dialog being closed afterwards.
 */
#include "platform/ui/native_dialog.h"

#include <limits>
#include <utility>

#include "platform/core/static.h"
#include "platform/scene/template.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/widgets/widgets.h"

namespace {

constexpr float boxWidth = 690;
constexpr float titleSize = 36;
constexpr float textSize = 26;
/// A longer message is set smaller, so that the buttons stay on the screen.
constexpr float tallestMessage = 380;

Static<std::optional<NativeDialog::Content>> shown;
Ref<SceneObject> dialog;

/// The texts come from anywhere, so angle brackets in them are not tags.
Ref<Label> Plain(Ref<Label> label) {
    TextStyle style = label->style();
    style.richText = false;
    label->SetStyle(style);
    return label;
}

// Adds nothing for a choice that is not set. An empty action is allowed and leaves a button that
// just closes.
void AddChoice(const UiParent& row, std::string name,
               const std::optional<NativeDialog::Choice>& choice, Color color) {
    if (!choice) return;
    const auto button = AddTextButton(
        row, std::move(name), {}, {.text = choice->caption, .color = color, .textSize = textSize});
    button->onClick.Subscribe(button, [action = choice->action] {
        NativeDialog::Dismiss();
        if (action) action();
    });
}

void Build(const NativeDialog::Content& content) {
    // The highest sorting order there is puts this canvas on top both in drawing and in Ui::Pick.
    const auto canvas = CreateCanvas(
        "Native Dialog",
        {.sortingOrder = std::numeric_limits<int>::max(), .scaler = {.turnsWithScreen = true}});
    dialog = canvas->sceneObject();
    dialog->KeepAcrossLoads();
    const auto dimmer = AddDimmer(canvas, "Dimmer");
    const auto box = AddColumnPanel(canvas, "Box", Place::Center({boxWidth, 0}), Color::white);
    if (content.anyTapCloses) {
        // With neither a positive nor a neutral choice, a tap closes the dialog and runs nothing.
        const auto& only = content.positive ? content.positive : content.neutral;
        // The box is a sibling of the dimmer and not its child, so a press on the box would not
        // rise to the dimmer. Both need a button of their own.
        for (const Ref<SceneObject>& surface : {dimmer->sceneObject(), box->sceneObject()}) {
            const auto tap = surface->Add<Button>();
            tap->silent = true;
            tap->onClick.Subscribe(tap, [action = only ? only->action : nullptr] {
                NativeDialog::Dismiss();
                if (action) action();
            });
        }
    }
    if (!content.title.empty()) {
        Plain(AddLabel(
            box, "Title", Place::Wide(),
            {.text = content.title, .size = titleSize, .bold = true, .alignment = Anchors::left}));
    }
    const auto message =
        Plain(AddLabel(box, "Message", Place::Wide(),
                       {.text = content.message, .size = textSize, .alignment = Anchors::left}));
    // Measured at the width that is left inside the padding, since that decides where lines break.
    // A preferred height of 500 is cut to 380, while one of 300 keeps the height of its content.
    if (message->block().PreferredHeight(boxWidth - box->padding().total().x) > tallestMessage) {
        SetPlace(message->sceneObject(), Place::Wide(tallestMessage));
    }
    const auto row = AddRow(box, "Buttons", Place::Wide(),
                            {.spacing = 16, .padding = {.top = 8}, .alignment = Anchors::right});
    AddChoice(row, "Neutral", content.neutral, Theme::sand);
    AddChoice(row, "Negative", content.negative, Theme::sand);
    AddChoice(row, "Positive", content.positive, Theme::teal);
    Layout::Rebuild(box->sceneObject());
}

}  // namespace

void NativeDialog::Show(Content content) {
    // Must come first: Build overwrites the reference to the old canvas, which would then stay up
    // with nothing left to close it.
    Dismiss();
    Control::SetSelected({});
    // Build reads the content by reference, so it is moved into the global only afterwards.
    Assemble([&] { Build(content); });
    *shown = std::move(content);
}

void NativeDialog::Dismiss() {
    shown->reset();
    // The global is emptied before the object goes, so a nested call to Dismiss finds nothing to
    // close.
    if (const Ref<SceneObject> closing = std::exchange(dialog, {})) {
        closing->SetActive(false);
        closing->Destroy();
    }
}

const std::optional<NativeDialog::Content>& NativeDialog::current() {
    return *shown;
}
