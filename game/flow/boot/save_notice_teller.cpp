/*
 * Shows queued notices about saves as native dialogs, one at a time. Each frame in which no dialog
 * is open it takes at most one notice, finds its pair of translation keys and shows the texts in
 * the device's language. It keeps no state of its own: the queue lives in SaveNotices, and whether
 * a dialog is open is asked of NativeDialog.
 */
#include "game/flow/boot/save_notice_teller.h"

#include "game/content/localization/localization_manager.h"
#include "game/foundation/current_language.h"
#include "game/save/save_notices.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/native_dialog.h"

namespace {

struct Wording {
    const char* title;
    const char* message;
};

// Gives translation keys, not texts. Notices about the list of children share a title for a
// damaged list and another for a missing one; their messages differ for one child and for several.
Wording WordingOf(SaveNotice notice) {
    switch (notice) {
        case SaveNotice::Restored:
            return {"Generic.Alert.SaveRestored", "Generic.Alert.SaveRestoredDescription"};
        case SaveNotice::Lost:
            return {"Generic.Alert.SaveLost", "Generic.Alert.SaveLostDescription"};
        case SaveNotice::NotFound:
            return {"Generic.Alert.SaveNotFound", "Generic.Alert.SaveNotFoundDescription"};
        case SaveNotice::ChildListedAgain:
            return {"Generic.Alert.ChildrenListDamaged",
                    "Generic.Alert.ChildListedAgainDescription"};
        case SaveNotice::ChildrenListedAgain:
            return {"Generic.Alert.ChildrenListDamaged",
                    "Generic.Alert.ChildrenListedAgainDescription"};
        case SaveNotice::ChildListedWithoutList:
            return {"Generic.Alert.ChildrenListMissing",
                    "Generic.Alert.ChildListedWithoutListDescription"};
        case SaveNotice::ChildrenListedWithoutList:
            return {"Generic.Alert.ChildrenListMissing",
                    "Generic.Alert.ChildrenListedWithoutListDescription"};
        case SaveNotice::PutInPlace:
            return {"Generic.Alert.SavePutInPlace", "Generic.Alert.SavePutInPlaceDescription"};
        case SaveNotice::NotSaved:
            return {"Generic.Alert.ProgressNotSaved", "Generic.Alert.ProgressNotSavedDescription"};
    }
    // Reached only by a value outside the cases above. With no default in the switch, compilers
    // can warn when a new notice has no wording.
    throw ArgumentError("Not a notice");
}

}  // namespace

void SaveNoticeTeller::Create() {
    // A second teller would take notices from the same queue, so an existing one is enough.
    if (SceneObject::FindAny<SaveNoticeTeller>()) return;
    const auto object = SceneObject::Create("Save Notices");
    object->Add<SaveNoticeTeller>();
    object->KeepAcrossLoads();
}

void SaveNoticeTeller::OnUpdate() {
    // Must come before Take: a notice taken while another dialog is open would have nowhere to go.
    // With two waiting, the second is taken once the first dialog has closed.
    if (NativeDialog::isShowing()) return;
    const auto notice = SaveNotices::Take();
    if (!notice) return;
    // The parent's language rather than the child's, who may be learning another.
    const Language language = DeviceLanguage();
    const Wording wording = WordingOf(*notice);
    // Logs the key, so the line reads the same in every language.
    Log::Info("Telling the parent: {}", wording.title);
    NativeDialog::Show({
        .title = LocalizationManager::GetTranslation(wording.title, language),
        .message = LocalizationManager::GetTranslation(wording.message, language),
        .positive = {{LocalizationManager::GetTranslation("Generic.Alert.Confirm", language), {}}},
        .anyTapCloses = true,
    });
}
