/*
 * Lays out the cheats tab from top to bottom: a slider for jumping to a number of stars, fields
 * for exact amounts, and a row of shortcuts. The controls hold no game logic; they pass their
 * input to SetProgressBar, CheatFunctions or the build variation. BuildCheatsTab is the entry
 * point, and the helpers above it each add one part.
 */
#include "game/diagnostics/cheats/cheat_functions.h"
#include "game/diagnostics/cheats/set_progress_bar.h"
#include "game/diagnostics/menu/hold_button.h"
#include "game/diagnostics/menu/menu_parts.h"
#include "game/flow/interface/back_button.h"
#include "game/foundation/config/globals.h"
#include "game/save/records/book_data.h"
#include "game/save/records/house_data.h"
#include "platform/core/log.h"
#include "platform/text/strings.h"

namespace Tumo::Debugging {

namespace {

using Cheats = Ref<CheatFunctions>;

constexpr float markerSize = 40;
/// The slider's handle stops this far from its ends.
constexpr float handleInset = 26;

// The image starts with the open sprite, and the pointer gets both that and the lock to choose
// from. It is not pickable, so a marker takes no touches meant for the slider beside it.
Ref<ProgressPointer> AddPointer(const UiParent& strip, const char* name, Vec2 anchor, Sprite open) {
    const auto image = AddImage(strip, name, Place::At(anchor, Vec2(markerSize)),
                                {.sprite = open, .color = Theme::teal, .pickable = false});
    const auto pointer = image->sceneObject()->Add<ProgressPointer>();
    pointer->open = open;
    pointer->close = "ui/icons/lock";
    return pointer;
}

void AddProgressJump(const UiParent& column) {
    const auto area = AddRect(column, "Progress", Place::Wide(180));
    const auto bar = area->sceneObject()->Add<SetProgressBar>();
    // The slider takes the middle 0.4 of the area's height, 72 of 180, which leaves 54 above it
    // and 54 below.
    bar->slider = AddSlider(area, "Star Slider", Place::Between({0, 0.3f}, {1, 0.7f}));
    // Moving the slider only calls Preview. Confirm waits for a click on the Jump button.
    bar->slider->onValueChanged.Subscribe(bar, &SetProgressBar::Preview);
    // Inset by as much as the handle, so that a marker at some fraction of this width lines up
    // with the handle at the same fraction of the slider.
    bar->rect = AddRect(area, "Markers", Place::Fill(Margins::Sides(handleInset, 30)));
    // Chapters go along the top edge and houses along the bottom, so a chapter and a house at the
    // same number of stars do not cover each other. Both lists are filled in index order.
    for (int i = 0; i < BookData::chapterCount; i++)
        bar->chapterPointers.push_back(
            AddPointer(bar->rect, "Chapter", Anchors::topLeft, "ui/icons/book"));
    for (std::size_t i = 0; i < HouseData::owners.size(); i++)
        bar->housePointers.push_back(
            AddPointer(bar->rect, "House", Anchors::bottomLeft, "ui/icons/home"));

    const auto row = AddMenuRow(column, "Jump Row");
    AddMenuLabel(row, "Caption", Place::Sized(70, rowHeight), "Stars");
    bar->starLabel = AddMenuLabel(row, "Star Count", Place::Sized(120, rowHeight));
    AddMenuLabel(row, "Caption", Place::Sized(124, rowHeight), "Gold sacks");
    bar->goldLabel = AddMenuLabel(row, "Gold Count", Place::Wide(rowHeight));
    AddMenuButton(row, "Jump", Place::Sized(280, rowHeight), Theme::leaf)
        ->onClick.Subscribe(bar, &SetProgressBar::Confirm);
}

/// A field for a whole number, and the button that hands it to a cheat.
void AddAmount(const UiParent& column, const Cheats& cheats, const std::string& name,
               const std::string& caption, void (CheatFunctions::*cheat)(int),
               const char* complaint) {
    const auto row = AddMenuRow(column, name + " Row");
    const auto field = AddMenuField(row, name);
    // The lambda outlives this function, so it captures copies. Of the complaint it copies only
    // the pointer, so callers must pass text that lasts, such as a literal.
    AddMenuButton(row, caption, Place::Sized(280, rowHeight))->onClick.Subscribe(cheats, [=] {
        const auto amount = Strings::ParseInt(field->text());
        // The field is read at the click. Text that is no whole number, such as "12a" or nothing
        // at all, only logs the complaint and leaves the cheat uncalled.
        if (!amount) return Log::Info(complaint);
        ((*cheats).*cheat)(*amount);
    });
}

void AddStartOver(const UiParent& row, const Cheats& cheats) {
    const auto face = AddImage(row, "Start Over", Place::Sized(220, rowHeight + 14),
                               {.sprite = "ui/widgets/button", .color = Theme::coral});
    AddLabel(face, "Label", Place::Fill(),
             {.text = "Hold: 0 Stars",
              .size = Theme::smallTextSize,
              .color = Theme::paper,
              .bold = true});
    // Setting the stars to 0 asks for a hold, unlike the other buttons here, which act on a click.
    // A stray tap should not cost the progress.
    const auto hold = face->sceneObject()->Add<HoldButton>();
    hold->onDown = "ui/widgets/field";
    hold->onExecute.Subscribe(cheats, [cheats] { cheats->SetNumberOfStarsAquired(0); });
}

}  // namespace

void BuildCheatsTab(const Ref<SceneObject>& tab, const Cheats& cheats) {
    const auto column = AddMenuColumn(tab, "Content");
    column->SetSpacing(2 * gap);
    AddProgressJump(column);
    AddAmount(column, cheats, "Stars", "Set Stars", &CheatFunctions::SetNumberOfStarsAquired,
              "Invalid number of stars!");
    AddAmount(column, cheats, "Gold sacks", "Add Gold", &CheatFunctions::AddGold,
              CheatFunctions::invalidGold);

    const auto row = AddMenuRow(column, "Shortcuts");
    AddMenuButton(row, "Complete Level")
        ->onClick.Subscribe(cheats, &CheatFunctions::CompleteCurrentLevel);
    AddMenuButton(row, "Skip Level")->onClick.Subscribe(cheats, &CheatFunctions::SkipLevel);
    AddMenuButton(row, "Go Back")->onClick.Subscribe(cheats, [] { UIBackButton::Activate(); });
    // Takes its first state from the build variation when the tab is built. A later change made
    // elsewhere does not move the toggle.
    const auto endless =
        AddToggle(row, "Endless Puzzles", Place::Sized(300, rowHeight),
                  {.text = "Endless puzzles",
                   .isOn = Globals::currentBuildVariation()->repeatablePuzzleButtons});
    // Looks the build variation up again at each change, so the value goes to the one that is
    // current then.
    endless->onValueChanged.Subscribe(
        cheats, [](bool on) { Globals::currentBuildVariation()->repeatablePuzzleButtons = on; });
    AddStartOver(row, cheats);
}

}  // namespace Tumo::Debugging
