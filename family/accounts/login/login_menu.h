#pragma once

#include <functional>

#include "family/accounts/login/login_screen_launch_data.h"
#include "platform/async/task.h"
#include "platform/scene/behaviour.h"

class ScreenController;
class ZevrinFamilyManager;

/// Runs the scene that every sign-in by a parent goes through: first the accounts that the device
/// has, then, behind the parental gate, the web page. It ends in exactly one of its callbacks.
class ZevrinFamilyLoginMenuController final : public Behaviour {
public:
    /// "ZevrinFamilyLoginMenu".
    static void BuildScene();

    /// SharedLoginOnly overrides the two flags.
    LoginScreenLaunchData::Actions Destination = LoginScreenLaunchData::Actions::Login;
    bool SkipSharedLogin = false;
    bool SkipWebLogin = false;
    /// Either may be empty. It is a success only if a parent's account is signed in.
    std::function<void()> OnLoginSuccessCallback;
    std::function<void()> OnLoginFailedCallback;

    /// Begins. Throws ArgumentError if both ways are skipped.
    void Initialize();

private:
    Task<> GoToLogin();
    // Each tells whether to go on as a success.
    Task<bool> LaunchSharedLoginScreen();
    Task<bool> GoToWebLoginParentGate();
    Task<bool> LaunchWebLoginScreen();

    bool HasParentAccount() const;

    Ref<ScreenController> loadingScreen_;
    Ref<ScreenController> loginScreen_;
    Ref<ScreenController> sharedLoginScreen_;
    Ref<ZevrinFamilyManager> manager_;
};
