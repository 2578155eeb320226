/*
 * Assembles controls from the plain pieces of `elements.h`: an outer object takes the place and
 * the touches, the control component goes on it, and trims that ignore touches are added as its
 * children. The control is then handed the parts it drives, such as a fill, a handle, a caption or
 * a caret. Starting values are set after those parts are assigned. Sizes that a place leaves out
 * are filled in with the constants below, and the slider and the progress bar share AddTrack.
 */
#include "platform/ui/widgets/widgets.h"

#include "platform/ui/graphics/mask.h"
#include "platform/ui/layout/layout_element.h"

namespace {

// How far the shadows in `ui/widgets.svg` reach beyond their shapes.
constexpr Margins panelShadow{20, 16, 20, 28};
constexpr Margins buttonShadow{8, 4, 8, 12};
constexpr Margins discShadow{8, 4, 8, 12};
// The disc size that discShadow belongs to; ShadeDisc scales the shadow from it.
constexpr float discSize = 112;

constexpr Vec2 panelSize{640, 420};
constexpr Margins panelPadding{44, 36, 44, 40};
constexpr float panelSpacing = 22;
constexpr float controlWidth = 360;
constexpr float narrowestButton = 180;
constexpr float fieldPadding = 24;
constexpr float boxSize = 52;
constexpr float trackHeight = 22;
constexpr float handleSize = 52;
constexpr float thumbWidth = 8;

/// Ink or paper, whichever stands out.
Color TextColorOn(Color backdrop) {
    // A weighted sum in which green counts most; alpha is ignored. {1, 1, 1} gives 1 and so ink,
    // {0, 0.5, 0.5} gives 0.35 and so paper.
    const float brightness = 0.3f * backdrop.r + 0.59f * backdrop.g + 0.11f * backdrop.b;
    return brightness > 0.65f ? Theme::ink : Theme::paper;
}

/// A picture within a control, which leaves the touches to the control itself.
Ref<Image> AddTrim(const UiParent& parent, std::string name, const Place& place, Sprite sprite,
                   Color color = {}) {
    return AddImage(parent, std::move(name), place,
                    {.sprite = std::move(sprite), .color = color, .pickable = false});
}

// The overhang must shrink and grow with the disc: at a size of 56 the scale is 0.5, which gives 4
// left and right, 2 at the top and 6 at the bottom.
void ShadeDisc(Image& disc, float size) {
    const float scale = size / discSize;
    disc.SetOverhang({discShadow.left * scale, discShadow.top * scale, discShadow.right * scale,
                      discShadow.bottom * scale});
}

Place Inset(float share) {
    return Place::Between(Vec2(share), Vec2(1 - share));
}

Ref<Slider> AddTrack(const UiParent& parent, std::string name, const Place& place,
                     const SliderOptions& options, float height) {
    // The height is only the default for the area that takes touches. The visible track is
    // trackHeight high whatever the area's height is.
    const auto area = AddHitArea(parent, std::move(name), place.OrSized({controlWidth, height}));
    const auto slider = area->sceneObject()->Add<Slider>(options.range);
    const auto track = AddTrim(
        area, "Track", {Anchors::left, Anchors::right, Anchors::center, {}, {0, trackHeight}},
        "ui/widgets/bar", Theme::track);
    // The fill is as wide as it is high at the least, so that it keeps its round ends.
    const auto span = AddRect(track, "Span", Place::Fill({.left = trackHeight}));
    // The negative margin reaches back over the strip that the span leaves free. On a track 360
    // wide the span covers 338, and a fill that takes up none of it is still 22 wide.
    slider->fill =
        AddTrim(span, "Fill", Place::Fill({.left = -trackHeight}), "ui/widgets/bar", options.color)
            ->uiRect();
    slider->SetValueWithoutNotify(options.value);
    return slider;
}

}  // namespace

Ref<Image> AddPanel(const UiParent& parent, std::string name, const Place& place, Color color) {
    const auto panel = AddImage(parent, std::move(name), place.OrSized(panelSize),
                                {.sprite = "ui/widgets/panel", .color = color});
    panel->SetOverhang(panelShadow);
    return panel;
}

Ref<ColumnLayout> AddColumnPanel(const UiParent& parent, std::string name, const Place& place,
                                 Color color) {
    const auto column = AddColumn(parent, std::move(name), place,
                                  {.spacing = panelSpacing, .padding = panelPadding});
    // The sheet goes on the column's own object. As a child it would be lined up with the content.
    column->sceneObject()->Add<Image>("ui/widgets/panel", color)->SetOverhang(panelShadow);
    return column;
}

Ref<Image> AddDimmer(const UiParent& parent, std::string name) {
    // Image options are pickable by default, and that is what holds the touches back here.
    return AddImage(parent, std::move(name), Place::Fill(), {.color = Theme::dimmer});
}

Ref<Label> AddTitle(const UiParent& parent, std::string name, const Place& place,
                    std::string text) {
    return AddLabel(parent, std::move(name), place,
                    {.text = std::move(text), .size = Theme::titleSize, .bold = true});
}

Ref<Button> AddRoundButton(const UiParent& parent, std::string name, const Place& place,
                           const RoundButtonOptions& options) {
    // The pivot is the point that scaling leaves in place, so a centred one lets the disc scale
    // about its middle.
    const Place sized = place.OrSized(Vec2(Theme::childTarget)).Pivoted(Anchors::center);
    const auto rim = AddImage(parent, std::move(name), sized,
                              {.sprite = "ui/widgets/disc", .color = Theme::paper});
    // The height is read once, after the place has been applied. A later change of size does not
    // adjust the overhang.
    ShadeDisc(*rim, rim->uiRect()->height());
    const auto button = rim->sceneObject()->Add<Button>();
    button->image = AddTrim(rim, "Face", Inset(0.065f), "ui/widgets/face", options.color);
    if (options.icon) {
        const bool plain = options.icon.path().starts_with("ui/icons/");
        AddTrim(rim, "Icon", Inset(0.2f), options.icon,
                plain ? TextColorOn(options.color) : Color())
            ->SetPreservesAspect(true);
    }
    return button;
}

Ref<Button> AddTextButton(const UiParent& parent, std::string name, const Place& place,
                          const TextButtonOptions& options) {
    // A width of 0 stays open, so the row can take it from the label; only the height gets a
    // default.
    const auto row = AddRow(parent, std::move(name), place.OrSized({0, Theme::controlHeight}),
                            {.padding = {28, 2, 28, 8}});
    const Ref<SceneObject>& object = row->sceneObject();
    if (place.sizeDelta.x == 0) {
        // Under a row or column, SetPlace has already given the object an element with wishes.
        // They are read back and only the minimum width is changed, so that the others survive.
        const auto element = object->GetOrAdd<LayoutElement>();
        LayoutElement::Options wishes = element->options();
        wishes.minWidth = narrowestButton;
        element->SetOptions(wishes);
    }
    const auto button = object->Add<Button>();
    button->image = object->Add<Image>("ui/widgets/button", options.color);
    button->image->SetOverhang(buttonShadow);
    AddLabel(row, "Label", {},
             {.text = options.text,
              .size = options.textSize,
              .color = TextColorOn(options.color),
              .bold = true});
    return button;
}

Ref<Button> AddImageButton(const UiParent& parent, std::string name, const Place& place,
                           Sprite sprite) {
    const auto image = AddImage(parent, std::move(name), place,
                                {.sprite = std::move(sprite), .preservesAspect = true});
    const auto button = image->sceneObject()->Add<Button>();
    button->image = image;
    return button;
}

Ref<Toggle> AddToggle(const UiParent& parent, std::string name, const Place& place,
                      const ToggleOptions& options) {
    const auto row =
        AddRow(parent, std::move(name), place,
               {.spacing = 16, .padding = Margins::Sides(0, 4), .alignment = Anchors::left});
    // Covers the whole row, so the text and the gap work as well as the box, which is itself a
    // trim.
    row->sceneObject()->Add<HitArea>();
    const auto toggle = row->sceneObject()->Add<Toggle>();
    toggle->feedback.pressedScale = 0.98f;

    const auto box = AddTrim(row, "Box", {}, "ui/widgets/field");
    box->SetBorderScale(0.7f);
    // The element is there because the row already had its layout when the box was added. These
    // options take the place of the wishes made from the empty place.
    box->Get<LayoutElement>()->SetOptions({.minWidth = boxSize, .minHeight = boxSize});
    toggle->checkMark = AddTrim(box, "Check", Place::Fill(), "ui/widgets/row", Theme::leaf);
    AddTrim(toggle->checkMark, "Tick", Inset(0.12f), "ui/icons/check", Theme::paper);
    // Comes after the check mark is assigned, so that the toggle has it when the state is set.
    toggle->SetOnWithoutNotify(options.isOn);

    AddLabel(row, "Label", {}, {.text = options.text, .alignment = Anchors::left});
    return toggle;
}

Ref<Slider> AddSlider(const UiParent& parent, std::string name, const Place& place,
                      const SliderOptions& options) {
    // With no height in the place, the touch area is 52 + 8 = 60 high, a little more than the
    // handle.
    const auto slider = AddTrack(parent, std::move(name), place, options, handleSize + 8);
    // Half a handle is kept free at each end, so the handle stays within the control. At a width
    // of 360 its centre can run from 26 to 334, and its edges from 0 to 360.
    const auto span = AddRect(slider, "Handle Span", Place::Fill(Margins::Sides(handleSize / 2)));
    const auto handle = AddTrim(span, "Handle", Place::Center(Vec2(handleSize)), "ui/widgets/disc");
    ShadeDisc(*handle, handleSize);
    AddTrim(handle, "Face", Inset(0.16f), "ui/widgets/face", options.color);
    slider->handle = handle->uiRect();
    // AddTrack set the value when there was only a fill; this repeats it now that the handle is
    // assigned.
    slider->SetValueWithoutNotify(options.value);
    return slider;
}

Ref<Slider> AddProgressBar(const UiParent& parent, std::string name, const Place& place,
                           const SliderOptions& options) {
    const auto bar = AddTrack(parent, std::move(name), place, options, trackHeight);
    bar->feedback = ControlFeedback::None();
    bar->SetInteractable(false);
    // Being not interactable concerns the slider; this also takes its area out of picking, so the
    // bar does not catch touches meant for what is behind it.
    bar->Get<HitArea>()->pickable = false;
    // With no handle to make room for, the track is the whole bar.
    const Ref<SceneObject> track = bar->sceneObject()->FindChild("Track");
    UiRect::Of(track)->SetPlace(Place::Fill());
    return bar;
}

Ref<Dropdown> AddDropdown(const UiParent& parent, std::string name, const Place& place,
                          std::vector<std::string> options) {
    constexpr float arrowSize = 36;
    const auto box =
        AddImage(parent, std::move(name), place.OrSized({controlWidth, Theme::controlHeight}),
                 {.sprite = "ui/widgets/field"});
    const auto dropdown = box->sceneObject()->Add<Dropdown>();
    dropdown->feedback.pressedScale = 0.98f;
    // The right margin is 24 + 36 = 60, which keeps long captions clear of the arrow.
    dropdown->caption = AddLabel(
        box, "Label", Place::Fill({.left = fieldPadding, .right = fieldPadding + arrowSize}),
        {.alignment = Anchors::left, .wrap = false});
    AddTrim(box, "Arrow", Place::Right(Vec2(arrowSize), 18), "ui/icons/down", Theme::teal);
    // The caption is assigned first, so that the dropdown has its label when the options arrive.
    dropdown->SetOptions(std::move(options));
    return dropdown;
}

Ref<TextInput> AddTextField(const UiParent& parent, std::string name, const Place& place,
                            const TextFieldOptions& options) {
    constexpr float caretRoom = 4;
    // A default of 72 for one line, or 180 for several; a height in the place wins.
    const float height = Theme::controlHeight * (options.multiLine ? 2.5f : 1);
    const auto box = AddImage(parent, std::move(name), place.OrSized({controlWidth, height}),
                              {.sprite = "ui/widgets/field"});
    const auto input = box->sceneObject()->Add<TextInput>();
    input->multiLine = options.multiLine;
    input->characterLimit = options.characterLimit;

    // The window starts 20 units in and the text another 4, so the text still lines up with the
    // field's padding of 24. Those 4 units lie inside the mask and leave room for a caret at the
    // very edge of the text.
    const auto window =
        AddRect(box, "Window",
                Place::Fill(Margins::Sides(fieldPadding - caretRoom, options.multiLine ? 14 : 4)));
    window->sceneObject()->Add<Mask>();
    const Place inside = Place::Fill(Margins::Sides(caretRoom));
    const Vec2 alignment = options.multiLine ? Anchors::topLeft : Anchors::left;
    // Typed text keeps its size and is cut off by the mask when it is too long. The placeholder
    // below may shrink instead.
    input->label = AddLabel(window, "Text", inside,
                            {.size = options.textSize,
                             .alignment = alignment,
                             .wrap = options.multiLine,
                             .shrinks = false});
    // The label options have no switch for rich text, so the finished style is copied, changed and
    // set again. Without this, markup typed by the user would be interpreted and not shown as
    // typed.
    TextStyle style = input->label->style();
    style.richText = false;
    input->label->SetStyle(style);
    input->placeholder = AddLabel(window, "Placeholder", inside,
                                  {.text = options.placeholder,
                                   .size = options.textSize,
                                   .color = Theme::softInk,
                                   .alignment = alignment,
                                   .wrap = options.multiLine});
    // As a child of the text label, the caret moves along when the label does.
    input->caret = AddTrim(input->label, "Caret", {}, {}, Theme::teal);
    input->caret->SetEnabled(false);
    return input;
}

Ref<ScrollView> AddScrollList(const UiParent& parent, std::string name, const Place& place,
                              const ScrollListOptions& options) {
    const auto area = AddHitArea(parent, std::move(name), place.OrSized(Vec2(controlWidth)));
    const auto view = area->sceneObject()->Add<ScrollView>();
    view->horizontal = options.horizontal;
    view->vertical = !options.horizontal;
    const auto viewport = AddRect(area, "Viewport");
    // The mask is on the viewport and not on the outer area, so it clips the content but not the
    // rail, which is the viewport's sibling.
    viewport->sceneObject()->Add<Mask>();

    const LineOptions line{.spacing = options.spacing, .padding = options.padding};
    if (options.horizontal) {
        // The strip's width of 0 leaves that axis open, so the row is fitted to its content. With
        // the default spacing and padding, three items 100 wide make 300 + 2 * 12 + 2 * 12 = 348.
        view->content = AddRow(viewport, "Content", Place::LeftStrip(0), line)->uiRect();
        // A horizontal list ends here and gets no rail or thumb.
        return view;
    }
    view->content = AddColumn(viewport, "Content", Place::TopStrip(0), line)->uiRect();
    const auto rail = AddRect(area, "Rail", Place::RightStrip(thumbWidth, Margins::Sides(0, 12)));
    // It starts out filling the rail. Being a trim, it only shows the position and cannot be
    // grabbed.
    view->thumb =
        AddTrim(rail, "Thumb", Place::Fill(), "ui/widgets/bar", Theme::ink.WithAlpha(0.22f))
            ->uiRect();
    return view;
}
