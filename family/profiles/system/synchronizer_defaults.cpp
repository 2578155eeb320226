/*
 * Tells the player by an alert why the game cannot go on, and quits once it is answered; the two
 * public functions differ only in their message.
 */
#include "family/profiles/system/synchronizer_defaults.h"

#include "family/shell/dialogs/user_choice_dialog.h"
#include "family/shell/dialogs/user_dialog_manager.h"
#include "family/shell/family_manager.h"
#include "platform/runtime/application.h"

namespace Zevrin::Family::Synchronization::ZevrinFamilySynchronizerDefaults {
namespace {

// Needs a family manager in place, since it supplies both texts and the dialogs. The answer's
// value is ignored, so whatever it is, the app quits.
void AlertAndQuit(std::string_view messageKey) {
    const Ref<ZevrinFamilyManager> manager = ZevrinFamilyManager::Instance;
    UserDialogSystem::RequestAlert(*manager->UserDialogManager, manager->LocalizeText(messageKey),
                                   manager->LocalizeText("ok"))
        .Subscribe(manager, [](bool) { Application::Quit(); });
}

}  // namespace

void DisplayOutdatedClientDialog() {
    AlertAndQuit("cloudstorage_outdated_client_popup_message");
}

void DisplayMandatorySynchronizationFailedPopup() {
    AlertAndQuit("cloudstorage_mandatory_synchronization_failed");
}

}  // namespace Zevrin::Family::Synchronization::ZevrinFamilySynchronizerDefaults
