#pragma once

#include <optional>
#include <string>

#include "family/accounts/access/shared_login_users.h"
#include "family/accounts/login/login_screen_launch_data.h"
#include "platform/async/task.h"
#include "platform/scene/behaviour.h"

class ZevrinFamilyManager;

/// Takes the app from its first frame to the game or the launchpad, with an account signed in and
/// a session that is valid. It outlives the start scene, which the login menu may replace on the
/// way. Make it with std::make_shared.
class LaunchStateMachine final : public Object {
public:
    enum class State {
        Initialize,
        ApplyPatchesAndFixes,
        VerifyLogin,
        VerifySession,
        ReadyToLaunchApp,
    };

    explicit LaunchStateMachine(Ref<ZevrinFamilyManager> manager) : manager_(std::move(manager)) {}

    /// Runs the states in order, and stops early if one of them quits the app.
    Task<> Launch();

private:
    Task<> RunState(State state);

    Task<> ApplyPatchesAndFixes();
    Task<> VerifyLogin();
    Task<> VerifySession();
    void LaunchApp();

    SharedLoginUsersList ReadKeystore() const;
    Task<> LoadOrCreateStubUser();
    Task<> LoginWithStubUserFromSharedLogin(SharedLoginUser user);
    /// Whether the login menu has signed a parent in.
    Task<bool> GoToLogin(LoginScreenLaunchData::Actions destination);
    Task<> QuitIfFailed(std::string step, Task<> login);
    Task<> AlertAndQuit(std::optional<std::string> title, std::string message, std::string ok);

    Ref<ZevrinFamilyManager> manager_;
};

/// Starts the launch whenever the start scene opens, and holds the spinner while that is loaded.
class ZevrinFamilyLaunchController final : public Behaviour {
private:
    void OnStart() override;
    void OnDestroy() override;
};
