#pragma once

#include <string>

#include "family/shell/dialogs/user_dialog.h"
#include "family/shell/dialogs/user_dialog_manager.h"
#include "family/shell/dialogs/user_dialog_provider.h"

class TextInput;

namespace Zevrin::Family::UserDialogSystem {

enum class ParentsGateDialogResult { AgeVerified, CloseWithoutVerifyingAge };

/// Asks for the year of birth, and lets an adult through. There is one try, checked at the fourth
/// digit or at Enter.
class ParentsGateDialog final : public UserDialog<ParentsGateDialogResult> {
public:
    static constexpr const char* templatePath = "Dialogs/ParentsGate";

    static void Build(Ref<SceneObject> root);

private:
    void OnRequestSubscribed(const UserDialogParameters& parameters) override;
    void OnRequestDisposed() override;
    void OnRequestEscaped() override;
    void OnUpdate() override;

    void Erase();
    /// From the number pad, whose keys take the focus from the field.
    void Enter(const std::string& text);
    void CheckAnswer();
    void Close();

    Ref<Button> closeButton_;
    Ref<Button> overlayButton_;
    Ref<TextInput> inputField_;
};

class ParentsGateDialogProvider final : public UserDialogProvider<ParentsGateDialogResult> {
public:
    ParentsGateDialogProvider() : UserDialogProvider(ParentsGateDialog::templatePath) {}
};

Observable<ParentsGateDialogResult> RequestParentsGateDialog(UserDialogManager& manager);
/// Its close button and its backdrop close it.
Observable<ParentsGateDialogResult> RequestCancellableParentsGateDialog(UserDialogManager& manager);

}  // namespace Zevrin::Family::UserDialogSystem
