/*
 * Gives the tab builders one set of sizes and styles: thin inline wrappers fill in row height,
 * spacing and text size, then hand over to the general widget functions. Each tab builder fills an
 * object that its caller has made, so the caller decides the order and place of the tabs.
 */
#pragma once

#include <string>

#include "platform/ui/widgets/widgets.h"

// The developer menu's tabs, and the controls that they share. These are smaller than a parent's,
// since there are many.
namespace Tumo::Debugging {

class CheatFunctions;
class DebugMissionPanel;

// Shared by the rows and the controls in them, so a change here resizes both together.
inline constexpr float rowHeight = 56;
inline constexpr float gap = 10;

/// Named as it is labelled.
inline Ref<Button> AddMenuButton(const UiParent& parent, const std::string& text,
                                 const Place& place = Place::Wide(rowHeight),
                                 Color color = Theme::teal) {
    // One string serves as the object's name and its caption, so a new caption also renames the
    // object.
    return AddTextButton(parent, text, place,
                         {.text = text, .color = color, .textSize = Theme::smallTextSize});
}

inline Ref<TextInput> AddMenuField(const UiParent& parent, const std::string& name) {
    // It asks for little, so that its neighbours are not squeezed.
    Place place = Place::Wide(rowHeight);
    place.sizeDelta.x = 100;
    return AddTextField(parent, name, place,
                        {.placeholder = name, .textSize = Theme::smallTextSize});
}

inline Ref<Label> AddMenuLabel(const UiParent& parent, const std::string& name, const Place& place,
                               std::string text = {}) {
    return AddLabel(
        parent, name, place,
        {.text = std::move(text), .size = Theme::smallTextSize, .alignment = Anchors::left});
}

inline Ref<RowLayout> AddMenuRow(const UiParent& parent, const std::string& name) {
    return AddRow(parent, name, Place::Wide(rowHeight), {.spacing = gap});
}

inline Ref<ColumnLayout> AddMenuColumn(const UiParent& parent, const std::string& name,
                                       const Place& place = Place::Fill()) {
    return AddColumn(parent, name, place, {.spacing = gap, .alignment = Anchors::top});
}

void BuildCheatsTab(const Ref<SceneObject>& tab, const Ref<CheatFunctions>& cheats);
Ref<DebugMissionPanel> BuildLevelsTab(const Ref<SceneObject>& tab);
void BuildInfoTab(const Ref<SceneObject>& tab);
void BuildAudioTab(const Ref<SceneObject>& tab);
// Needs the panel that BuildLevelsTab returns, so that tab has to be built first.
void BuildExperimentalTab(const Ref<SceneObject>& tab, const Ref<DebugMissionPanel>& composer);

}  // namespace Tumo::Debugging
