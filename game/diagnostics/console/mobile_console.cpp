#include "game/diagnostics/console/mobile_console.h"

#include "game/content/localization/localization_manager.h"
#include "game/diagnostics/tumo_diagnostics.h"
#include "game/save/development_log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/native_dialog.h"

namespace Tumo::Diagnostics {

void MobileConsole::Show(bool show) {
    window->SetActive(show);
}

void MobileConsole::TriggerAutomaticDiagnosticSubmission() {
    LogInDevelopment("Automatic Diagnostic submission triggered!");
    // What stopped the migration may stop the package too, and the player must still be told.
    Guarded([] { TumoDiagnostics::Send("Migration failed!", true); });
    NativeDialog::Show({
        .title = LocalizationManager::GetTranslation("Generic.Alert.Migration.Failed"),
        .message = LocalizationManager::GetTranslation("Generic.Alert.Migration.Aware"),
        .positive = {{LocalizationManager::GetTranslation("Generic.Alert.Confirm"), {}}},
    });
}

}  // namespace Tumo::Diagnostics
