#pragma once

#include <optional>
#include <string>

#include "family/shell/dialogs/user_dialog.h"
#include "family/shell/dialogs/user_dialog_manager.h"
#include "family/shell/dialogs/user_dialog_provider.h"

namespace Zevrin::Family::UserDialogSystem {

/// An alert with one button, or a choice between two. It answers true for the confirming one. The
/// back key cancels where it can, and confirms otherwise.
class UserChoiceDialog final : public UserDialog<bool> {
public:
    static constexpr const char* templatePath = "Dialogs/Choice";

    static void Build(Ref<SceneObject> root);

private:
    void OnRequestSubscribed(const UserDialogParameters& parameters) override;
    void OnRequestEscaped() override { Answer(!cancellable()); }

    Ref<Button> okButton_;
    Ref<Button> cancelButton_;
    Ref<Button> closeButton_;
    Ref<Button> overlayButton_;
    Ref<SceneObject> progress_;
};

class UserChoiceDialogProvider final : public UserDialogProvider<bool> {
public:
    UserChoiceDialogProvider() : UserDialogProvider(UserChoiceDialog::templatePath) {}
};

inline namespace UserChoiceDialogExtension {

/// Without a text for `cancel` it is an alert.
Observable<bool> RequestChoice(UserDialogManager& manager, std::string title, std::string message,
                               std::string ok, std::optional<std::string> cancel,
                               bool progress = false);
Observable<bool> RequestAlert(UserDialogManager& manager, std::string title, std::string message,
                              std::string ok);
Observable<bool> RequestAlert(UserDialogManager& manager, std::string message, std::string ok);
/// Its close button and its backdrop answer false.
Observable<bool> RequestCancellableAlert(UserDialogManager& manager, std::string message,
                                         std::string ok);

}  // namespace UserChoiceDialogExtension

}  // namespace Zevrin::Family::UserDialogSystem
