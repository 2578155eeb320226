#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/text_input.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/widgets/elements.h"

// Ready-made controls in the game's look, for building screens together with `elements.h`:
//
//     auto canvas = CreateCanvas("Pause");
//     AddDimmer(canvas, "Dimmer");
//     auto panel = AddColumnPanel(canvas, "Panel", Place::Center({640, 0}));
//     AddTitle(panel, "Title", {}, "Paused");
//     AddTextButton(panel, "Resume", {}, {.text = "Go on"})->onClick.Subscribe(menu,
//     &Menu::Resume);
//
// Where a place gives no size, a widget has a fitting one of its own. A widget's text is the label
// that `GetInChildren<Label>()` finds.

/// A sheet of paper with a soft shadow. It takes the touches that land on it.
Ref<Image> AddPanel(const UiParent& parent, std::string name, const Place& place,
                    Color color = Theme::paper);
/// A panel that lines its children up in a column. With a height of 0 it is as high as they are.
Ref<ColumnLayout> AddColumnPanel(const UiParent& parent, std::string name, const Place& place,
                                 Color color = Theme::paper);
/// Darkens the whole parent, and keeps touches from what is behind.
Ref<Image> AddDimmer(const UiParent& parent, std::string name);
Ref<Label> AddTitle(const UiParent& parent, std::string name, const Place& place, std::string text);

struct RoundButtonOptions {
    /// The plain ones in "ui/icons/" take the colour that text would have on the disc.
    Sprite icon;
    Color color = Theme::sunny;
};
/// A disc with a picture on it: the kind of button that a child uses.
Ref<Button> AddRoundButton(const UiParent& parent, std::string name, const Place& place,
                           const RoundButtonOptions& options);

struct TextButtonOptions {
    std::string text;
    /// The text is ink or paper, whichever stands out on this.
    Color color = Theme::teal;
    float textSize = Theme::textSize;
};
Ref<Button> AddTextButton(const UiParent& parent, std::string name, const Place& place,
                          const TextButtonOptions& options = {});

/// A button that is nothing but its picture.
Ref<Button> AddImageButton(const UiParent& parent, std::string name, const Place& place,
                           Sprite sprite);

struct ToggleOptions {
    std::string text;
    bool isOn = false;
};
/// A tick box with its text beside it.
Ref<Toggle> AddToggle(const UiParent& parent, std::string name, const Place& place,
                      const ToggleOptions& options = {});

struct SliderOptions {
    SliderRange range;
    float value = 0;
    Color color = Theme::leaf;
};
Ref<Slider> AddSlider(const UiParent& parent, std::string name, const Place& place,
                      const SliderOptions& options = {});
/// A slider without a handle, which only code moves.
Ref<Slider> AddProgressBar(const UiParent& parent, std::string name, const Place& place,
                           const SliderOptions& options = {});

Ref<Dropdown> AddDropdown(const UiParent& parent, std::string name, const Place& place,
                          std::vector<std::string> options = {});

struct TextFieldOptions {
    std::string placeholder;
    int characterLimit = 0;
    bool multiLine = false;
    float textSize = Theme::textSize;
};
Ref<TextInput> AddTextField(const UiParent& parent, std::string name, const Place& place,
                            const TextFieldOptions& options = {});

struct ScrollListOptions {
    bool horizontal = false;
    float spacing = 12;
    Margins padding = Margins::All(12);
};
/// A masked column, or row, that grows with what is added to the view's `content`.
Ref<ScrollView> AddScrollList(const UiParent& parent, std::string name, const Place& place,
                              const ScrollListOptions& options = {});
