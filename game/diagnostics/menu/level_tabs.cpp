/*
 * Builds the two tabs from which a level can be started, and wires their controls to one shared
 * DebugMissionPanel. The levels tab creates that panel and fills in its references to the fields;
 * the experimental tab takes it as an argument, so it has to be built later. Both use the same
 * picker, the first for regular levels and the second for every kind. The builders start no
 * mission themselves: clicks are passed on to the panel.
 */
#include "family/shell/layout/layout_aids.h"
#include "game/diagnostics/cheats/cage_ai.h"
#include "game/diagnostics/menu/debug_mission_panel.h"
#include "game/diagnostics/menu/developer_canvas.h"
#include "game/diagnostics/menu/experimental_view.h"
#include "game/diagnostics/menu/menu_parts.h"
#include "game/flow/levels/level_catalogue.h"
#include "game/save/records/level.h"

namespace Tumo::Debugging {

namespace {

using Composer = Ref<DebugMissionPanel>;

Ref<Button> AddReroll(const UiParent& row) {
    return BindButtonAnimation(AddRoundButton(row, "Reroll", Place::Sized(rowHeight, rowHeight),
                                              {.icon = "ui/icons/replay"}));
}

void AddComposer(const UiParent& parent, const Composer& composer) {
    const auto column = AddMenuColumn(parent, "Composer", Place::Between({0, 0}, {0.3f, 1}));
    for (const char* name : {"Keyword 1", "Keyword 2", "Keyword 3"}) {
        const auto row = AddMenuRow(column, std::string(name) + " Row");
        // The list is still empty for the first row only, so keyword 1 starts switched on and the
        // other two off.
        const auto toggle = AddToggle(row, "Use", Place::Sized(64, rowHeight),
                                      {.isOn = composer->keywordFields.empty()});
        const auto input = AddMenuField(row, name);
        // The lambda keeps its own row's field, so the three buttons share CycleWord and each
        // passes a different input.
        AddReroll(row)->onClick.Subscribe(composer,
                                          [composer, input] { composer->CycleWord(input); });
        composer->keywordFields.push_back({toggle, input});
    }
    // Here `cycle` is a method of the panel that takes no argument, since each of these fields
    // exists once and the panel holds a reference to it.
    const auto addField = [&](const std::string& name, auto cycle) {
        const auto row = AddMenuRow(column, name + " Row");
        AddMenuLabel(row, "Caption", Place::Sized(64, rowHeight), name);
        const auto input = AddMenuField(row, name);
        AddReroll(row)->onClick.Subscribe(composer, cycle);
        return input;
    };
    composer->consonant = addField("Letter", &DebugMissionPanel::CycleConsonant);
    composer->seed = addField("Seed", &DebugMissionPanel::CycleSeed);
    composer->scene = addField("Scene", &DebugMissionPanel::CycleScene);
    AddMenuButton(column, "Start Mission", Place::Wide(rowHeight), Theme::leaf)
        ->onClick.Subscribe(composer, &DebugMissionPanel::AcceptMission);
}

/// A list for each world, of the levels that missions are drawn from or else of all.
void AddLevelPicker(const UiParent& parent, const Place& place, const Composer& composer,
                    bool all) {
    // The order must match the numbers of the levels' worlds, which index the lists below: a level
    // of world 2 goes under the third title.
    constexpr std::array names{"Forest", "Canyon", "Winter", "Space"};
    constexpr float titleHeight = 36;
    const auto picker = AddRect(parent, "Level Picker", place);
    std::vector<Ref<UiRect>> lists;
    for (const char* name : names) {
        // The number of lists built so far gives the column's place: with four names the left
        // edges fall at 0, 0.25, 0.5 and 0.75.
        const float left = static_cast<float>(lists.size()) / names.size();
        const auto column =
            AddRect(picker, name, Place::Between({left, 0}, {left + 1.f / names.size(), 1}));
        AddLabel(column, "Title", Place::TopStrip(titleHeight),
                 {.text = name, .size = Theme::smallTextSize, .bold = true});
        lists.push_back(
            AddScrollList(column, "List", Place::Fill({.top = titleHeight}), {.spacing = gap})
                ->content);
    }
    for (const auto& level : LevelCatalogue::levels()) {
        if (!all && level->kind != Level::Kind::Regular) continue;
        // A world without a title makes `at` throw while the menu is built, instead of reading
        // outside the vector.
        AddMenuButton(lists.at(static_cast<int>(level->world)), level->sceneName)
            ->onClick.Subscribe(composer, [composer, index = level->buildOrderIndex] {
                composer->LoadLevel(index);
            });
    }
}

// Starts a CageAI if none is found and removes it otherwise. The scene itself holds the state, so
// no separate flag can disagree with it.
void ToggleCageAI() {
    if (const auto running = SceneObject::FindAny<CageAI>()) {
        running->sceneObject()->Destroy();
    } else {
        SceneObject::Create("Cage AI")->Add<CageAI>();
    }
    // Closing goes through the canvas, because that also gives the game its touch setting back.
    DeveloperCanvas::instance->HideDebugMenu();
}

}  // namespace

Ref<DebugMissionPanel> BuildLevelsTab(const Ref<SceneObject>& tab) {
    const auto composer = tab->Add<DebugMissionPanel>();
    // All but the absence text hangs under `content`, so the two can be swapped by switching one
    // object each.
    composer->content = AddRect(tab, "Content")->sceneObject();
    AddComposer(composer->content, composer);
    // The composer ends at 0.3 of the width, which leaves a hundredth as the gap.
    AddLevelPicker(composer->content, Place::Between({0.31f, 0}, {1, 1}), composer, false);
    composer->absence =
        AddLabel(tab, "No Child", Place::Fill(Margins::All(80)),
                 {.text = "A mission needs a child at play, and the words of the child's language.",
                  .size = Theme::smallTextSize,
                  .color = Theme::softInk})
            ->sceneObject();
    return composer;
}

void BuildExperimentalTab(const Ref<SceneObject>& tab, const Composer& composer) {
    const auto view = tab->Add<ExperimentalView>();
    const Place middle = Place::Center({420, 200});
    view->passwordContainer = AddMenuColumn(tab, "Password", middle)->sceneObject();
    view->inputField = AddMenuField(view->passwordContainer, "PIN");
    // Runs on each change of the text, so the right PIN unlocks without a confirming button.
    view->inputField->onValueChanged.Subscribe(view, &ExperimentalView::OnValidateInput);

    view->buttonsContainer = AddMenuColumn(tab, "Buttons", middle)->sceneObject();
    AddMenuButton(view->buttonsContainer, "All Levels")
        ->onClick.Subscribe(view, &ExperimentalView::ShowAllLevels);
    AddMenuButton(view->buttonsContainer, "Padlock Autoplay")
        ->onClick.Subscribe(view, ToggleCageAI);

    view->allLevelsContainer = AddRect(tab, "Every Level")->sceneObject();
    AddLevelPicker(view->allLevelsContainer, Place::Fill(), composer, true);
}

}  // namespace Tumo::Debugging
