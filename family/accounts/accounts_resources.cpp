#include "family/accounts/accounts_resources.h"

#include "family/accounts/backend/backend_settings.h"
#include "family/accounts/browser/browser_dialog.h"
#include "platform/scene/resources.h"

void AddAccountsResources(const BackendSettings& settings) {
    BackendSettings::current() = settings;

    using Zevrin::Family::BrowserDialog::BrowserDialog;
    Resources::AddTemplate(BrowserDialog::templatePath, BrowserDialog::Build);
}
