/*
 * Acts on the links that testers open. Each listener looks for its own parameter in the url and
 * finishes at once when it is absent. The overlay is switched on directly, while the diagnostics
 * report and the removal of the device secret are tasks that an activation starts without waiting
 * for them.
 */
#include "family/shell/testing/test_links.h"

#include "family/accounts/access/login_access.h"
#include "family/accounts/login/login_service.h"
#include "family/accounts/session/session.h"
#include "family/shell/core/product_settings.h"
#include "family/shell/family_manager.h"
#include "family/shell/services/diagnostics_manager.h"
#include "family/shell/testing/qa_gui.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/runtime/application.h"

namespace Parameters = Zevrin::Family::DeepLink::DeepLinkParameters;

namespace {

// The "=" is part of the search, so a bare name is not enough. The value is never read: "QA=0"
// counts just as "QA=1" does.
bool HasParameter(const std::string& url, const std::string& name) {
    return Parameters::Mentions(url, name + "=");
}

}  // namespace

Task<> QADeepLinkListener::OnDeepLinkActivated(std::string url) {
    if (HasParameter(url, Parameters::EnableQAGUI) && QAGUI::instance) QAGUI::SetActive(true);
    return Task<>::Completed();
}

Task<> SendDiagnosticsListener::OnLaunchWithDeepLink(std::string url) {
    if (!Parameters::Mentions(url, Parameters::SendDiagnostics) || !QAGUI::instance)
        return Task<>::Completed();
    return ZevrinFamilyManager::Instance->DiagnosticsManager->SendReport("Sent with deeplink");
}

Task<> SendDiagnosticsListener::OnDeepLinkActivated(std::string url) {
    OnLaunchWithDeepLink(std::move(url)).Forget();
    return Task<>::Completed();
}

Task<> DeleteDeviceSecretListener::OnDeepLinkActivated(std::string url) {
    if (HasParameter(url, Parameters::DeleteDeviceSecret)) {
        Log::Info("Delete Device Secret Deeplink Activated!");
        DeleteDeviceSecret().Forget();
    }
    return Task<>::Completed();
}

Task<> DeleteDeviceSecretListener::DeleteDeviceSecret() {
    const auto family = ZevrinFamilyManager::Instance;
    if (!family->LoginAccessController->LoggedIn()) {
        Log::Warning("Nobody is signed in, so there is no device secret to delete");
        co_return;
    }
    Log::Info("Refreshing Login Session...");
    // The refresh comes before the clearing, so that what is cleared and saved is the session as
    // the refresh left it.
    co_await family->LoginAccessController->RefreshSession();
    Log::Info("Login Session Refreshed!");

    // The token has a copy of the secret.
    SessionData& session = family->Session->data;
    session.deviceSecret.clear();
    session.token.device_secret.clear();
    family->Session->Save();
    // The keystore's entry is made from the session, so this has to follow both clear() calls, or
    // the old secret would be passed on.
    family->LoginAccessController->AddUserToSharedKeystore(
        GetSharedLoginUserFromCurrentSession(session,
                                             EnumName(family->Settings->backendEnvironment())),
        /*skipValidation=*/true);
    Application::Quit();
}
