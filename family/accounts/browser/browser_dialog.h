/*
 * Declares the dialog that holds the app during a web page, the provider that supplies it and a
 * helper that requests it. The answer's type, BrowserDialogResult, ties the three together.
 */
#pragma once

#include <string>

#include "family/shell/dialogs/user_dialog.h"
#include "family/shell/dialogs/user_dialog_manager.h"
#include "family/shell/dialogs/user_dialog_provider.h"

namespace Zevrin::Family::BrowserDialog {

// There is a single value because the close button is the one thing that answers.
enum class BrowserDialogResult { ClosedByUser };

/// Holds the app while a web page is shown, until the parent closes it. The back key does nothing.
class BrowserDialog final : public UserDialogSystem::UserDialog<BrowserDialogResult> {
public:
    static constexpr const char* templatePath = "Dialogs/Browser";
    static void Build(Ref<SceneObject> root);

private:
    void OnRequestSubscribed(const UserDialogSystem::UserDialogParameters& parameters) override;
    void Close();

    Ref<Button> closeButton_;
};

class BrowserDialogProvider final
    : public UserDialogSystem::UserDialogProvider<BrowserDialogResult> {
public:
    BrowserDialogProvider() : UserDialogProvider(BrowserDialog::templatePath) {}
};

// The type argument says which dialog is meant, as the parameters carry just the address.
inline Observable<BrowserDialogResult> RequestBrowserDialog(
    UserDialogSystem::IUserDialogManager& manager, std::string url) {
    return manager.Request<BrowserDialogResult>({.url = std::move(url)});
}

}  // namespace Zevrin::Family::BrowserDialog
