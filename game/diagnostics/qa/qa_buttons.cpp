/*
 * Runs two tester buttons whose only output is the label among their children. One flips a flag in
 * the loaded profile, redraws and saves; the other starts a routine that packs and sends the save
 * files, and rewrites its label at each stage. Showing the second button again makes it ready for
 * another go.
 */
#include "game/diagnostics/qa/qa_buttons.h"

#include "game/save/errors/tumo_diagnostics.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/graphics/label.h"

namespace {
/// Packing holds up a frame, so the label is drawn first.
constexpr float secondsBeforePacking = 0.3f;
}  // namespace

void AccessibilityToggles::ToggleSimpleControlScheme() {
    if (!SaveManager::ProfileLoaded()) return;
    const auto child = SaveManager::currentProfile();
    child->help.simpleControls = !child->help.simpleControls;
    ShowState();
    child->Save();
}

void AccessibilityToggles::ShowState() const {
    std::string text = "Simple\nControls\n";
    if (!SaveManager::ProfileLoaded()) {
        text += "-";
    } else {
        text += SaveManager::currentProfile()->help.simpleControls ? "True" : "False";
    }
    sceneObject()->GetInChildren<Label>()->SetText(text);
}

void SendDiagnosticsButton::OnClick() {
    // The exchange sets the flag and gives its old value, so a second tap starts nothing. A failed
    // send does not reset it.
    if (!std::exchange(hasBeenSent_, true)) StartRoutine(SendRoutine());
}

void SendDiagnosticsButton::OnEnable() {
    hasBeenSent_ = false;
    Say("Send Diagnostics");
}

Routine SendDiagnosticsButton::SendRoutine() {
    Say("Please wait...");
    co_await Seconds(secondsBeforePacking);
    Say("Sending...");
    try {
        // The answer may come after the button is gone; the reference is then empty and the answer
        // is dropped.
        TumoDiagnostics::Send("", false, [self = Ref<SendDiagnosticsButton>(this)](bool sent) {
            if (self) self->Say(sent ? "Sent!" : "Failed.");
        });
    } catch (const Error&) {
        Log::Exception();
        Say("Failed.");
    }
}

void SendDiagnosticsButton::Say(std::string text) const {
    sceneObject()->GetInChildren<Label>()->SetText(std::move(text));
}
