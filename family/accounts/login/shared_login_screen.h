#pragma once

#include <deque>
#include <string>

#include "family/accounts/access/shared_login_users.h"
#include "family/shell/navigation/screen_controller.h"

class Button;
class Label;
struct UiParent;

struct SharedLoginScreenLaunchData final : ScreenLaunchData {
    explicit SharedLoginScreenLaunchData(bool clearCache) : clearCache(clearCache) {}

    /// Whether the keystore is read afresh.
    bool clearCache;
};

struct SharedLoginScreenCompletion final : ScreenCompletionDefault {
    explicit SharedLoginScreenCompletion(bool completedBySelectingUser)
        : completedBySelectingUser(completedBySelectingUser) {}

    /// Whether one of the accounts has been signed in.
    bool completedBySelectingUser;
};

/// One account's name, with a button to use it and one not to. It is empty until it has a name.
class SharedLoginScreenView final : public orvo::ViewSystem::View {
public:
    Ref<SceneObject> panel;
    Ref<Label> username;
    Ref<Button> continueButton;
    Ref<Button> dontUseAccountButton;

    void SetUser(const std::string& userName);
    void ToggleButtons(bool active);
};

/// Offers the parents' accounts that our other apps have put in the keystore, one at a time.
class SharedLoginScreenViewController final : public ScreenControllerOf<SharedLoginScreenView> {
public:
    static Ref<SharedLoginScreenViewController> Build(const UiParent& page);

private:
    void OnLaunch(const LaunchData& data) override;

    void ShowNextUserIfAvailable();
    void OnDontUseAccountClick();
    void OnContinueClick() { Continue().Forget(); }
    Task<> Continue();

    /// Those that are still to be offered.
    std::deque<SharedLoginUser> sharedUsers_;
    SharedLoginUser selectedUser_;
};
