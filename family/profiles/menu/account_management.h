#pragma once

#include <string>

#include "platform/async/task.h"
#include "services/views/view.h"

class Button;

namespace ZevrinFamily::Profiles::inline Menu {

/// The two buttons of a parent's account. Each has a LocalizeText whose argument is the address.
class ZevrinAccountManagementView final : public orvo::ViewSystem::View {
public:
    Ref<Button> logoutButton;
    Ref<Button> deleteAccountButton;

    void InitializeButtons(const std::string& email, bool logoutEnabled, bool deleteAccountEnabled);
};

/// Offers a signed-in parent who has children to log out, or to delete the account. The app never
/// stays signed out: after a logout it makes a guest, and offers the login menu.
class ZevrinAccountManagementViewController final : public Behaviour {
public:
    Ref<ZevrinAccountManagementView> view;
    /// The quick menu offers neither.
    bool isQuickProfileSelectMenu = false;

    void Initialize(int numberOfRegisteredProfiles);
    /// For after the account's pages have been open: logs out by force if the account is gone.
    void OnBrowserClosed();

private:
    void OnCreate() override;
    Task<> Logout();
    Task<> AfterLogout();
    Task<> ContinueAsGuest();
    void DeleteAccount();

    std::string email_;
};

}  // namespace ZevrinFamily::Profiles::inline Menu
