#pragma once

#include "family/shell/dialogs/user_dialog.h"
#include "family/shell/dialogs/user_dialog_provider.h"

namespace Zevrin::Family::UserDialogSystem {

struct DialogFrame;

enum class AuthenticationChoicesDialogResult { Login, Signup, Skip };
enum class AuthenticationBenefitsDialogResult { Login, SignUp, Skip };

/// Log in, sign up or skip: only its three buttons close it. A Result names them in that order.
template <class Result>
class AuthenticationDialog final : public UserDialog<Result> {
public:
    /// Adds the buttons below what the frame holds.
    explicit AuthenticationDialog(const DialogFrame& frame);

private:
    void OnRequestSubscribed(const UserDialogParameters&) override;

    std::vector<Ref<Button>> choices_;
};

/// The first question of the login screen.
class AuthenticationChoicesDialogProvider final
    : public UserDialogProvider<AuthenticationChoicesDialogResult> {
public:
    static constexpr const char* templatePath = "Dialogs/AuthenticationChoices";

    AuthenticationChoicesDialogProvider() : UserDialogProvider(templatePath) {}

    static void BuildDialog(Ref<SceneObject> root);
};

/// The same question again for a parent who skipped, with what an account brings.
class AuthenticationBenefitsDialogProvider final
    : public UserDialogProvider<AuthenticationBenefitsDialogResult> {
public:
    static constexpr const char* templatePath = "Dialogs/AuthenticationBenefits";

    AuthenticationBenefitsDialogProvider() : UserDialogProvider(templatePath) {}

    static void BuildDialog(Ref<SceneObject> root);
};

}  // namespace Zevrin::Family::UserDialogSystem
