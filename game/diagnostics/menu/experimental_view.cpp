/*
 * Checks the PIN whenever the input changes, and shows exactly one of three containers at a time.
 */
#include "game/diagnostics/menu/experimental_view.h"

#include "game/foundation/config/diagnostics_settings.h"
#include "platform/scene/scene_object.h"
#include "platform/text/strings.h"
#include "platform/ui/controls/text_input.h"

void ExperimentalView::OnValidateInput(const std::string& input) {
    const std::optional<int> pin = DiagnosticsSettings::current().pin;
    // Without a PIN in the settings no input unlocks the tab.
    if (!pin || Strings::ParseInt(input) != pin) return;
    // Emptied silently, or the clearing would itself count as a change of the input.
    inputField->SetTextWithoutNotify("");
    ShowOnly(buttonsContainer);
}

void ExperimentalView::ShowOnly(const Ref<SceneObject>& container) const {
    for (const auto& each : {passwordContainer, buttonsContainer, allLevelsContainer})
        each->SetActive(each == container);
}
