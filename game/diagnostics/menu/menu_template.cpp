/*
 * Assembles the whole menu in one pass: the behaviours on the root, a panel under the dimmer, a
 * bar of buttons and a page for each tab. Tabs are made by `addTab`, which keeps a button and its
 * page at the same index, as DebugCanvasMenu::SetTab requires. The menu is hidden last, once a
 * first tab has been chosen.
 */
#include "game/diagnostics/menu/menu_template.h"

#include "game/diagnostics/cheats/cheat_functions.h"
#include "game/diagnostics/menu/debug_mission_panel.h"
#include "game/diagnostics/menu/developer_canvas.h"
#include "game/diagnostics/menu/menu_parts.h"
#include "game/foundation/layers.h"

namespace Tumo::Debugging {

void BuildDeveloperCanvas() {
    // The cheats ask their questions in the game's alert.
    const auto root =
        CreateCanvas("Developer Canvas", {.sortingOrder = CanvasOrder::alert - 1})->sceneObject();
    const auto canvas = root->Add<DeveloperCanvas>();
    const auto cheats = root->Add<CheatFunctions>();
    canvas->canvasGroup = root->Add<CanvasGroup>();
    canvas->debugMenu = AddDimmer(root, "Debug Menu")->sceneObject();
    const auto panel = AddPanel(canvas->debugMenu, "Panel", Place::Center({1240, 690}));
    const auto menu = canvas->debugCanvasMenu = panel->sceneObject()->Add<DebugCanvasMenu>();

    constexpr float margin = 24;
    const auto bar =
        AddRow(panel, "Tabs", Place::TopStrip(rowHeight, Margins::All(margin)), {.spacing = gap});
    const auto addTab = [&](const std::string& name) {
        const auto button = AddMenuButton(bar, name, Place::Wide(rowHeight), Theme::sunny);
        button->onClick.Subscribe(button->sceneObject()->Add<DebugCanvasButton>(),
                                  &DebugCanvasButton::OnClick);
        // The index is taken before the page is added, so the first tab gets 0 and the second 1.
        button->onClick.Subscribe(menu, [menu, index = menu->tabs.size()] { menu->SetTab(index); });
        menu->buttons.push_back(button);
        // The second inset is 2 * 24 + 56 = 104, the height of the bar with a margin on either
        // side.
        const Place page = Place::Fill({margin, 2 * margin + rowHeight, margin, margin});
        return menu->tabs.emplace_back(AddRect(panel, name + " Tab", page)->sceneObject());
    };
    // The order matters: cheats must come first for `front()` below, and info third, since
    // DeveloperCanvas::infoTab is 2.
    BuildCheatsTab(addTab("Cheats"), cheats);
    const auto composer = BuildLevelsTab(addTab("Levels"));
    BuildInfoTab(addTab("Info"));
    BuildAudioTab(addTab("Audio"));
    BuildExperimentalTab(addTab("Experimental"), composer);
    // Not made by `addTab`, as it has no page and must stay out of `buttons`.
    AddMenuButton(bar, "Exit", Place::Sized(140, rowHeight), Theme::coral)
        ->onClick.Subscribe(canvas, &DeveloperCanvas::HideDebugMenu);

    canvas->cheatsButton = menu->buttons.front()->sceneObject();
    menu->SetTab(0);
    canvas->debugMenu->SetActive(false);
}

}  // namespace Tumo::Debugging
