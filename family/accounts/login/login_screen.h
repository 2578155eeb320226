#pragma once

#include <string>

#include "family/accounts/login/login_screen_launch_data.h"
#include "family/accounts/oauth/authorization_token.h"
#include "family/shell/navigation/screen_controller.h"
#include "platform/async/delayed_call.h"

class Button;
class Label;
struct UiParent;

/// What the app shows while the parent is in the browser, and when that has failed.
class LoginScreenView final : public orvo::ViewSystem::View {
public:
    Ref<SceneObject> panel;
    Ref<SceneObject> spinner;
    Ref<Label> message;
    Ref<Label> detail;
    Ref<Button> retryButton;
    Ref<Button> cancelButton;

    /// Closing the browser tells us nothing, so after a while it offers to cancel.
    void ShowAttempt();
    void ShowError(const std::string& error);
    void Clear();

private:
    DelayedCall offerCancel_;
};

/// Signs a parent in or up on the back end's web page. It completes when that is over or has been
/// skipped; the session tells which.
class LoginScreenViewController final : public ScreenControllerOf<LoginScreenView> {
public:
    static Ref<LoginScreenViewController> Build(const UiParent& page);

private:
    using Actions = LoginScreenLaunchData::Actions;
    using Token = Zevrin::OAuth::AuthorizationToken;

    void OnLaunch(const LaunchData& data) override;
    void OnUpdate() override;
    void OnDestroy() override;

    Task<> ShowOptionsOrForceLogin();
    /// Login or Signup, or nothing if the parent skips twice.
    Task<std::optional<Actions>> AskForAction();
    void Attempt(Actions action);
    void LaunchBrowser(Actions action);
    std::string PageUrl(Actions action) const;
    void EndAttempt();

    void OnSuccessfulBrowserAuthentication(const Token& newToken);
    Task<> LoginWithBrowserToken(Token newToken);
    void OnAuthenticationError(const std::string& message);
    void OnCancelLoginClick();
    void OnRetryLoginClick();

    Actions action_ = Actions::Login;
    bool ignoreBrowserLoginCookie_ = false;
    bool browserIsVisible_ = false;
    std::string authenticationAction_;
};
