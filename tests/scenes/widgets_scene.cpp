/*
 * Fills one canvas with the standard controls in their various states. BuildWidgets puts in the
 * backdrop first, then two round buttons at the top corners, a row with the form and the word
 * list, and a row of round buttons along the bottom. The contents are fixed, and the one control
 * with a handler is Save, which opens a native dialog.
 */
#include <fmt/format.h>

#include "platform/ui/layout/fitters.h"
#include "platform/ui/native_dialog.h"
#include "platform/ui/widgets/widgets.h"
#include "tests/harness/test_scene.h"

namespace {

// Shared by the form and the word list, so that the two panels in the row are equally tall.
constexpr float panelHeight = 548;

void AddBackdrop(const UiParent& canvas) {
    // The element type has to be std::string: the path below is joined with +, which two plain
    // literals do not allow.
    for (const std::string layer : {"sky", "far", "middle", "near"}) {
        const auto image = AddImage(canvas, layer, Place::Fill().Pivoted(Anchors::bottom),
                                    {.sprite = "forest/backdrop/" + layer, .pickable = false});
        // The sky simply fills the canvas and may be stretched. The other layers go on to keep
        // their proportions.
        if (layer == "sky") continue;
        const Vec2 size = image->sprite().size();
        // The ratio comes from the sprite itself: one of 1600 by 400 gives 4. Covering the parent
        // can make the layer larger than the canvas, and the pivot at the bottom keeps its lower
        // edge in place when it does.
        image->sceneObject()->Add<AspectFitter>(size.x / size.y, AspectFitter::Mode::CoverParent);
    }
}

void ShowDialog() {
    // No button is given an action, so the choice leads to nothing further.
    NativeDialog::Show({
        .title = "Not enough room",
        .message = "The stories need 120 MB more than this device has free. Make some room, and "
                   "then try again.",
        .positive = {{"Try again", {}}},
        .negative = {{"Cancel", {}}},
        .neutral = {{"Later", {}}},
    });
}

void AddForm(const UiParent& parent) {
    const auto form = AddColumnPanel(parent, "Form", Place::Sized(580, panelHeight));
    form->SetSpacing(14);
    AddTitle(form, "Title", {}, "Who is reading?");
    AddTextField(form, "Name", Place::Wide(), {.placeholder = "Nickname", .characterLimit = 40});
    // The names include letters outside ASCII, so the list also shows whether the font has them.
    AddDropdown(
        form, "Language", Place::Wide(),
        {"English", "Norsk", "Svenska", "Dansk", "Suomi", "Deutsch", "Français", "Español"});
    const auto toggles = AddRow(form, "Toggles", Place::Wide(), {.expandsWidth = true});
    // One toggle starts switched on and the other is left at its default, so both looks can be
    // seen together.
    AddToggle(toggles, "Music", {}, {.text = "Music", .isOn = true});
    AddToggle(toggles, "Capitals", {}, {.text = "Capitals"});
    const auto volume = AddRow(form, "Volume Row", Place::Wide(), {.spacing = 16});
    AddImage(volume, "Speaker", Place::Sized(52, 52),
             {.sprite = "ui/icons/sound", .color = Theme::teal});
    AddSlider(volume, "Volume", Place::Wide(), {.value = 0.6f});
    const auto buttons =
        AddRow(form, "Buttons", Place::Wide(), {.spacing = 20, .expandsWidth = true});
    // Disabled as soon as it is made, to show that state beside the active Save button.
    AddTextButton(buttons, "Remove", {}, {.text = "Remove", .color = Theme::coral})
        ->SetInteractable(false);
    const auto save = AddTextButton(buttons, "Save", {}, {.text = "Save"});
    save->onClick.Subscribe(save, ShowDialog);
}

void AddWordList(const UiParent& parent) {
    const auto panel = AddColumnPanel(parent, "Words", Place::Sized(400, panelHeight));
    panel->SetPadding({24, 36, 24, 24});
    panel->SetSpacing(12);
    AddTitle(panel, "Title", {}, "My words");
    AddProgressBar(panel, "Progress", Place::Sized(328, 0),
                   {.value = 0.35f, .color = Theme::sunny});
    // The nine rows of 68 need at least 612, far more than the height of 381, so the list has
    // something to scroll.
    const auto list = AddScrollList(panel, "List", Place::Wide(381));
    int index = 0;
    for (const char* word :
         {"sun", "cat", "apple", "boat", "moon", "frog", "tree", "house", "snow"}) {
        const auto row = AddImage(list->content, fmt::format("Word {}", index), Place::Wide(68),
                                  {.sprite = "ui/widgets/row", .color = Theme::sand});
        AddLabel(row, "Label", Place::Fill(Margins::Sides(22)),
                 {.text = word, .size = 36, .alignment = Anchors::left});
        // The index goes up here, in its last use, so the row's name and its star see the same
        // number. The first three words, "sun", "cat" and "apple", get a sunny star and the other
        // six a paper one.
        AddImage(row, "Star", Place::Right({44, 44}, 14),
                 {.sprite = "ui/icons/star", .color = index++ < 3 ? Theme::sunny : Theme::paper});
    }
}

void BuildWidgets() {
    const auto canvas = CreateCanvas("Canvas");
    AddBackdrop(canvas);
    AddRoundButton(canvas, "Back", Place::TopLeft({}, {20, 20}), {.icon = "ui/icons/back"});
    AddRoundButton(canvas, "Close", Place::TopRight({}, {20, 20}),
                   {.icon = "ui/icons/close", .color = Theme::coral});

    // The row is centred and then moved by 50, apart from the round buttons at the bottom edge.
    const auto panels = AddRow(canvas, "Panels", Place::Center({}, {0, 50}), {.spacing = 28});
    AddForm(panels);
    AddWordList(panels);

    const auto row = AddRow(canvas, "Round Buttons", Place::Bottom({}, 18), {.spacing = 12});
    const Color colors[] = {Theme::leaf, Theme::teal, Theme::sunny, Theme::coral};
    int index = 0;
    for (const std::string icon : {"play", "pause", "replay", "home", "map", "book", "settings",
                                   "lock", "question", "person", "plus"}) {
        // The four colours repeat along the eleven icons: "play" is leaf, "home" coral, "map" leaf
        // again, and "plus", at index 10, sunny.
        AddRoundButton(row, icon, {}, {.icon = "ui/icons/" + icon, .color = colors[index++ % 4]});
    }
}

const TestScene widgets("Widgets", BuildWidgets);

}  // namespace
