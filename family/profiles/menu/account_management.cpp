#include "family/profiles/menu/account_management.h"

#include "family/accounts/backend/backend_settings.h"
#include "family/accounts/backend/family_service.h"
#include "family/accounts/session/session.h"
#include "family/shell/core/product_settings.h"
#include "family/shell/dialogs/user_choice_dialog.h"
#include "family/shell/dialogs/user_dialog_manager.h"
#include "family/shell/family_manager.h"
#include "family/shell/localization/localize_text.h"
#include "family/shell/navigation/family_scenes.h"
#include "family/shell/navigation/scene_transitioner.h"
#include "platform/async/task_combinators.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/runtime/application.h"
#include "platform/ui/controls/button.h"
#include "services/views/spinners/spinner_view.h"
#include "services/web/web_request_error_exception.h"

namespace ZevrinFamily::Profiles::inline Menu {
namespace {

ZevrinFamilyManager& Family() {
    return *ZevrinFamilyManager::Instance;
}

void Offer(const Ref<Button>& button, const std::string& email, bool enabled) {
    button->Get<LocalizeText>()->UpdateArgument(email);
    button->sceneObject()->SetActive(enabled);
}

}  // namespace

void ZevrinAccountManagementView::InitializeButtons(const std::string& email, bool logoutEnabled,
                                                    bool deleteAccountEnabled) {
    Offer(logoutButton, email, logoutEnabled);
    Offer(deleteAccountButton, email, deleteAccountEnabled);
}

void ZevrinAccountManagementViewController::OnCreate() {
    view->deleteAccountButton->onClick.Subscribe(
        this, &ZevrinAccountManagementViewController::DeleteAccount);
}

void ZevrinAccountManagementViewController::Initialize(int numberOfRegisteredProfiles) {
    view->InitializeButtons("", false, false);
    if (!ZevrinFamilyManager::Instance || isQuickProfileSelectMenu) return;
    if (Family().Session->data.IsStubUser() || numberOfRegisteredProfiles == 0) return;
    const bool logoutEnabled = Family().Settings->logoutEnabled;
    const bool deleteAccountEnabled = Family().Settings->deleteAccountEnabled;
    if (!logoutEnabled && !deleteAccountEnabled) return;

    Family().Service->GetEmail().Subscribe(this, [=, this](const std::string& email) {
        email_ = email;
        view->InitializeButtons(email, logoutEnabled, deleteAccountEnabled);
    });
}

void ZevrinAccountManagementViewController::DeleteAccount() {
    Device::OpenUrl(Family().BackendSettings->deleteAccountEndpoint);
    Application::Quit();
}

}  // namespace ZevrinFamily::Profiles::inline Menu
