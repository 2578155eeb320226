/*
 * Builds the in-game log console in code and wires its parts to MobileConsole. BuildMobileConsole
 * makes the canvas, the window, the list and the hidden stack trace, then AddBar fills the strip
 * on top with filter, follow, fade, clear and exit controls. The references stored on the console
 * are how it reaches these parts later. The window starts closed, while the root object that holds
 * the console is not deactivated.
 */
#include "game/diagnostics/console/console_template.h"

#include "game/diagnostics/console/mobile_console.h"
#include "platform/scene/resources.h"
#include "platform/ui/widgets/widgets.h"

namespace Tumo::Diagnostics {

namespace {

/// Over everything but the overlays and the device's own dialog.
constexpr int consoleOrder = 31'000;
constexpr float barHeight = 56;
constexpr float lineHeight = 34;
constexpr float textSize = Theme::smallTextSize;
constexpr Color backdrop = Color::Rgb(0x1E1A18);
constexpr Color barColor = Color::Rgb(0x594A42);

void BuildLine(const Ref<SceneObject>& root) {
    SetPlace(root, Place::Wide(lineHeight));
    root->Add<HitArea>();
    const auto button = root->Add<Button>();
    button->feedback.pressedScale = 1;
    button->onClick.Subscribe(root->Add<MobileLog>(), &MobileLog::OnClick);
    // A long message neither wraps nor shrinks, so it keeps to the one line that the fixed row
    // height has room for.
    AddLabel(root, "Text", Place::Fill(),
             {.size = textSize, .alignment = Anchors::left, .wrap = false, .shrinks = false});
}

Ref<Button> AddBarButton(const UiParent& bar, const std::string& name, Color color = Theme::teal) {
    return AddTextButton(bar, name, Place::Sized(136, barHeight),
                         {.text = name, .color = color, .textSize = textSize});
}

void AddBar(const Ref<MobileConsole>& console) {
    const auto strip =
        AddImage(console->debugWindow, "Bar", Place::TopStrip(barHeight + 20), {.color = barColor});
    const auto bar =
        AddRow(strip, "Buttons", Place::Fill(), {.spacing = 10, .padding = Margins::Sides(12)});

    // Indexed by the filter's enum value below, so the entries must stay in the order of those
    // values.
    const std::array filters{std::pair{"Logs", Theme::softInk},
                             std::pair{"Warnings", Color::Rgb(0xC98A00)},
                             std::pair{"Errors", Theme::coral}};
    for (const auto filter :
         {MobileConsole::Logs, MobileConsole::Warnings, MobileConsole::Errors}) {
        const auto button = AddBarButton(bar, filters[filter].first);
        // The face is white or black, so the text needs a colour between.
        button->sceneObject()->GetInChildren<Label>()->SetColor(filters[filter].second);
        // The filter is captured by value, so each button keeps its own after the loop has moved
        // on.
        button->onClick.Subscribe(console, [console, filter] { console->ToggleFilter(filter); });
        console->toggleButtonImages[filter] = button->image;
    }
    console->scrollToBottomToggle =
        AddToggle(bar, "Follow", Place::Wide(barHeight), {.text = "Follow", .isOn = true});
    console->scrollToBottomToggle->sceneObject()->GetInChildren<Label>()->SetColor(Theme::paper);

    const auto seeThrough = AddBarButton(bar, "Fade");
    // The button gets a group of its own that ignores the console's root group, so it stays usable
    // when that one is faded or lets touches through, and can switch it back.
    seeThrough->sceneObject()->Add<CanvasGroup>()->ignoresParentGroups = true;
    seeThrough->onClick.Subscribe(console, &MobileConsole::ToggleBlockRaycast);
    AddBarButton(bar, "Clear")->onClick.Subscribe(console, &MobileConsole::Clear);
    const auto exit = AddBarButton(bar, "EXIT", Theme::coral);
    exit->onClick.Subscribe(console, &MobileConsole::ToggleVisibility);
    console->exitButtonText = exit->sceneObject()->GetInChildren<Label>();
}

}  // namespace

void BuildMobileConsole(const Ref<SceneObject>& root) {
    MakeCanvas(root, {.sortingOrder = consoleOrder});
    const auto console = root->Add<MobileConsole>();
    console->logTemplate = Template("Log Line", BuildLine);
    console->canvasGroup = root->Add<CanvasGroup>();
    console->debugWindow =
        AddImage(root, "Console Window", Place::Fill(), {.color = backdrop})->sceneObject();
    // The top margin of 56 + 20 = 76 is the height of the bar's strip, so the list begins right
    // below it. Change both together.
    console->scrollRect = AddScrollList(console->debugWindow, "List",
                                        Place::Fill({.top = barHeight + 20}), {.spacing = 0});
    console->content = console->scrollRect->content;
    // Placed beside the content, not in it, so it is no row of the list.
    console->stackTraceText =
        AddLabel(console->content->parent(), "Stack Trace", Place::TopStrip(0, Margins::Sides(16)),
                 {.size = textSize, .alignment = Anchors::topLeft, .shrinks = false});
    console->stackTraceText->sceneObject()->SetActive(false);
    // AddBar puts its strip into debugWindow, so it must come after that is made.
    AddBar(console);
    console->debugWindow->SetActive(false);
}

void SpawnMobileConsole::OnCreate() {
    Resources::LoadTemplate(mobileConsolePath).Instantiate();
}

void ShowConsole::OnClick() const {
    MobileConsole::instance->ToggleVisibility();
}

}  // namespace Tumo::Diagnostics
