/*
 * Puts the first scene together in two parts. One root object carries the installer, the manager
 * and their helpers, and is kept across loads once the installer has run; the page with the emblem
 * and the launch controller is made anew each time. When the scene opens again a second root is
 * built too, and its installer destroys it because a manager is already in place.
 */
#include "family/shell/core/intro_scene.h"

#include "family/accounts/access/login_access_crash_reporter_metadata.h"
#include "family/shell/core/family_installer.h"
#include "family/shell/core/launch_controller.h"
#include "family/shell/dialogs/dialog_frame.h"
#include "family/shell/dialogs/user_choice_dialog.h"
#include "family/shell/family_manager.h"
#include "family/shell/gates/parents_gate_dialog.h"
#include "family/shell/layout/family_page.h"
#include "family/shell/menus/quick_game_menu.h"
#include "family/shell/rating/rate_app_dialog.h"
#include "family/shell/rating/rate_app_manager.h"
#include "family/shell/testing/qa_gui.h"
#include "services/views/spinners/spinner_templates.h"
#include "services/views/spinners/spinner_view.h"

using namespace Quillnest::Views::Spinners;
using namespace Zevrin::Family::UserDialogSystem;

namespace {

constexpr Vec2 emblemSize{240, 150};
/// Clear of the spinner in the middle.
constexpr Vec2 emblemOffset{0, 220};

void BuildFramework(const Ref<SceneObject>& root) {
    // First, so that it can do away with a second copy before anything else in that is created.
    root->Add<Zevrin::Family::Testing::ZevrinFamilyInstaller>();
    const auto manager = root->Add<ZevrinFamilyManager>();
    root->Add<LoginAccessCrashReporterMetadata>();
    root->Add<QuickGameProfileMenuLauncher>();
    root->Add<RateAppManager>();
    root->Add<QAGUI>();

    const auto spinner = root->AddChild("Spinner");
    BuildLargeSpinner(spinner);
    // Taken only after the builder has run, since the object starts out as a plain child.
    manager->Spinner = spinner->Get<SpinnerView>();

    // These dialogs stay through a change of scene.
    const auto dialogs = root->AddChild("Dialogs");
    BuildDialogCanvas(dialogs);
    manager->UserDialogManager = dialogs->Add<UserDialogManager>();
    // The three providers share one container, the canvas that also holds the dialog manager.
    dialogs->Add<UserChoiceDialogProvider>()->userDialogContainer = dialogs;
    dialogs->Add<ParentsGateDialogProvider>()->userDialogContainer = dialogs;
    dialogs->Add<RateAppDialogProvider>()->userDialogContainer = dialogs;
}

}  // namespace

void BuildFamilyIntroScene() {
    BuildFramework(SceneObject::Create("ZevrinFamily"));

    const auto page = CreateFamilyPage("Intro");
    // The emblem is 150 high with its middle 220 from the centre, so its near edge stays 145 away
    // from it.
    AddFamilyEmblem(page, Place::Center(emblemSize, emblemOffset));
    page->sceneObject()->Add<ZevrinFamilyLaunchController>();
}
