/*
 * Prepares the shell for a run in one call. It first puts the given settings in the shared place
 * that the rest of the shell reads, then registers a builder under the path of each template.
 */
#include "family/shell/shell_resources.h"

#include "family/shell/apps/family_buttons.h"
#include "family/shell/core/product_settings.h"
#include "family/shell/dialogs/dialog_frame.h"
#include "family/shell/dialogs/user_choice_dialog.h"
#include "family/shell/gates/parents_gate_dialog.h"
#include "family/shell/gates/shape_gate.h"
#include "family/shell/navigation/scene_transitioner.h"
#include "family/shell/rating/rate_app_dialog.h"
#include "family/shell/video/video_screen_controller.h"
#include "platform/scene/resources.h"

using namespace Zevrin::Family::UserDialogSystem;

void AddShellResources(const ZevrinFamilyProductSettings& settings) {
    // Assigned through the reference that current returns, so the shared object itself changes. It
    // comes first, so the settings are in place before any template is registered.
    ZevrinFamilyProductSettings::current() = settings;
    // Build is handed over as a function and is not called here.
    Resources::AddTemplate(SceneTransitioner::templatePath, SceneTransitioner::Build);
    // The one entry whose path and builder have different sources: the path belongs to the dialog
    // provider base, and the builder is a function of its own.
    Resources::AddTemplate(UserDialogProviderBase::canvasTemplateResourcePath, BuildDialogCanvas);
    Resources::AddTemplate(UserChoiceDialog::templatePath, UserChoiceDialog::Build);
    Resources::AddTemplate(ParentsGateDialog::templatePath, ParentsGateDialog::Build);
    Resources::AddTemplate(RateAppDialog::templatePath, RateAppDialog::Build);
    Resources::AddTemplate(ParentGateController::templatePath, ParentGateController::Build);
    Resources::AddTemplate(VideoScreenViewController::templatePath,
                           VideoScreenViewController::Build);
    Resources::AddTemplate(ZevrinFamilyAppsHubButton::templatePath,
                           ZevrinFamilyAppsHubButton::Build);
    Resources::AddTemplate(ZevrinFamilySettingsButton::templatePath,
                           ZevrinFamilySettingsButton::Build);
}
