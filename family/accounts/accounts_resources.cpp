#include "family/accounts/accounts_resources.h"

#include "family/accounts/backend/backend_settings.h"
#include "family/accounts/browser/browser_dialog.h"
#include "family/accounts/login/authentication_dialogs.h"
#include "platform/scene/resources.h"

void AddAccountsResources(const BackendSettings& settings) {
    BackendSettings::current() = settings;

    using Zevrin::Family::BrowserDialog::BrowserDialog;
    Resources::AddTemplate(BrowserDialog::templatePath, BrowserDialog::Build);
    using Choices = Zevrin::Family::UserDialogSystem::AuthenticationChoicesDialogProvider;
    using Benefits = Zevrin::Family::UserDialogSystem::AuthenticationBenefitsDialogProvider;
    Resources::AddTemplate(Choices::templatePath, Choices::BuildDialog);
    Resources::AddTemplate(Benefits::templatePath, Benefits::BuildDialog);
}
