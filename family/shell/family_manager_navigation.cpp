// The family manager's ways between the framework's scenes and the game.

#include "family/accounts/access/login_access.h"
#include "family/accounts/login/login_menu.h"
#include "family/accounts/login/logout_dialogs.h"
#include "family/accounts/session/session.h"
#include "family/profiles/cloud/sync_profile_manager.h"
#include "family/profiles/session/profile_session_manager.h"
#include "family/profiles/system/profile_auto_state_transferor.h"
#include "family/shell/core/product_settings.h"
#include "family/shell/family_manager.h"
#include "family/shell/gates/parents_gate_dialog.h"
#include "family/shell/navigation/family_scenes.h"
#include "family/shell/navigation/scene_transitioner.h"
#include "family/shell/navigation/screen_orientation_utility.h"
#include "platform/async/task_combinators.h"
#include "platform/core/log.h"
#include "platform/scene/scenes.h"
#include "services/analytics/analytics.h"

namespace {

using ChildProfile = Zevrin::Profiles::Profile;

// Either id means that no child has been picked. GoToGame then sends a signed-in parent to the
// profile menu.
bool IsUnchosen(const Zevrin::Profiles::IProfile& profile) {
    return profile.id() == ChildProfile::DefaultId || profile.id() == "default_z_family_user";
}

// Turns the screen before the load, so the new scene does not appear in the old orientation.
Task<> LoadInPortrait(std::string sceneName) {
    co_await ScreenOrientationUtility::ForcePortrait();
    co_await Scenes::LoadAsync(sceneName)->task();
}

}  // namespace

void ZevrinFamilyManager::GoTroughParentGate(Action actionOnAgeVerified, Action actionOnClose) {
    using namespace Zevrin::Family::UserDialogSystem;
    // An earlier pass still counts: the action runs at once, with no dialog and no analytics
    // event.
    if (parentAccessGranted_) {
        if (actionOnAgeVerified) actionOnAgeVerified();
        return;
    }
    Analytics->LogEvent("Reach Parent Gate Screen");
    // The answer comes after this method has returned, so the handler holds copies of both
    // actions.
    RequestCancellableParentsGateDialog(*UserDialogManager)
        .Subscribe(this, [=, this](ParentsGateDialogResult result) {
            const bool verified = result == ParentsGateDialogResult::AgeVerified;
            // Set before the action runs, because the action may itself lead to GoToGame, which
            // clears the flag. The other way round, the gate would stay open after the game was
            // entered.
            if (verified) parentAccessGranted_ = true;
            // Calling an empty std::function throws, hence the test.
            if (const Action& action = verified ? actionOnAgeVerified : actionOnClose) action();
        });
}

Task<> ZevrinFamilyManager::GoToGame() {
    Log::Info("GoToGame userId:{}", Session->data.userId());
    Analytics->SetUserProperty("is_stub_user", Session->data.IsStubUser());
    // Raised before the profile is checked, so listeners also hear of calls that end in the
    // profile menu.
    onGoToGame.Raise();

    // The stub environment's sample user is no guest, but no parent has signed it in either.
    const bool hasParentAccount = LoginAccessController->LoggedIn() &&
                                  !Session->data.IsStubUser() &&
                                  Settings->backendEnvironment() != BackendEnvironment::stub;
    // With no current child, a signed-in parent is sent to choose one, while a guest goes on and
    // plays with a default profile.
    const ProfilePtr profile = ProfileToPlay();
    if (hasParentAccount && IsUnchosen(*profile)) {
        GoToProfileMenu();
        return Task<>::Completed();
    }

    Log::Info("GoToGameStartProfile profile.Id:{}", profile->id());
    // Cleared only when the game is really entered. The detour to the profile menu above keeps the
    // parent's pass.
    parentAccessGranted_ = false;
    return SceneTransitioner::Start(
        [this](CancellationToken token, Progress) { return StartProfile(token); }, destroyToken());
}

// Never gives null. The default profile is not stored in ProfileManager, so each call without a
// current child makes a new one.
ZevrinFamilyManager::ProfilePtr ZevrinFamilyManager::ProfileToPlay() const {
    const ProfilePtr current = ProfileManager->current();
    return current ? current : std::make_shared<ChildProfile>();
}

// Runs inside the scene transition and looks the child up again rather than taking it from
// GoToGame. Synchronization comes before the state transfer and the session's start, so both work
// on the result.
Task<> ZevrinFamilyManager::StartProfile(CancellationToken token) {
    co_await ScreenOrientationUtility::RestoreProductOrientation();
    const ProfilePtr profile = ProfileToPlay();
    // Takes current() and not the profile above: with no child it is null, and synchronization is
    // skipped instead of being tried on a default profile.
    co_await SynchronizeProfileIfNecessary(ProfileManager->current(), token);
    ZevrinFamily::Runtime::Profiles::ProfileAutoStateTransferor(ProfileStateManagerFactory)
        .TryAutoStateTransfer(profile);
    co_await ProfileSessionManager->Start(profile);
}

Task<ZevrinFamilyManager::ProfilePtr> ZevrinFamilyManager::SynchronizeProfileIfNecessary(
    ProfilePtr profile, CancellationToken token) {
    // No child, no login or an expired session: there is nothing to synchronize with, and the
    // profile goes back as it came.
    if (!profile || !Zevrin::Family::Login::LoggedInAndSessionNotExpired(LoginAccessController))
        co_return profile;
    // An error is logged and goes no further, so StartProfile and OpenLaunchpad carry on without a
    // connection.
    try {
        co_await WasCancelled(ProfileManager->Synchronize(profile, token));
    } catch (const std::exception& error) {
        Log::Info("Impossible to synchronize, start anyways {}. Exception: {}", profile->ToString(),
                  error.what());
    }
    co_return profile;
}

void ZevrinFamilyManager::GoToGameOrAppsHub() {
    // The comparison is strict: with a limit of 3, sessions 1 to 3 go to the game and the fourth
    // is the first to see the hub. An app opened by a sibling goes straight to the game whatever
    // the count.
    if (ReferrerApp.empty() && Settings->showAppsHubAtStart &&
        Session->data.sessionCount > Settings->sessionsBeforeShowingAppsHub) {
        GoToLaunchpadMenu();
    } else {
        GoToGame().Forget();
    }
}

void ZevrinFamilyManager::GoToProfileMenu() {
    Log::Info("GoToProfileMenu");
    SceneTransitioner::Start([this](auto...) { return OpenProfileMenu(); }, destroyToken())
        .Forget();
}

Task<> ZevrinFamilyManager::OpenProfileMenu() {
    co_await ScreenOrientationUtility::RestoreProductOrientation();
    // A running game is left through its session, which must end before the menu opens. The scene
    // is loaded directly only when no child is playing.
    if (const auto playing = ProfileSessionManager->GetCurrent()) {
        // The game's quit command loads the menu.
        co_await ProfileSessionManager->Quit(playing->profile());
    } else {
        co_await Scenes::LoadAsync(FamilyScenes::gameMenu)->task();
    }
}

Task<> ZevrinFamilyManager::GoToZevrinFamilyLoginMenu(LoginScreenLaunchData::Actions destination,
                                                      bool skipSharedLogin, bool skipWebLogin,
                                                      Action onLoginSuccess, Action onLoginFailed) {
    Log::Info("GoToZevrinFamilyLoginMenu");
    co_await SceneTransitioner::Start(
        [](auto...) { return LoadInPortrait(FamilyScenes::loginMenu); });
    // The controller comes with the menu's scene, so it can be looked up only after the transition
    // has been awaited.
    const auto menu = SceneObject::FindAny<ZevrinFamilyLoginMenuController>();
    menu->Destination = destination;
    menu->SkipSharedLogin = skipSharedLogin;
    menu->SkipWebLogin = skipWebLogin;
    menu->OnLoginSuccessCallback = onLoginSuccess;
    menu->OnLoginFailedCallback = onLoginFailed;
    // Comes last, so that the destination, the skip flags and both callbacks are in place when the
    // menu starts.
    menu->Initialize();
}

void ZevrinFamilyManager::GoToZevrinFamilyIntro() {
    Log::Info("GoToZevrinFamilyIntro");
    SceneTransitioner::Start(FamilyScenes::intro).Forget();
}

void ZevrinFamilyManager::GoToQuickGameMenu() {
    Log::Info("GoToQuickGameMenu");
    // Loaded on top of the current scene, which stays, so no transition is run.
    Scenes::Load(FamilyScenes::quickGameMenu, Scenes::Mode::Additive);
}

void ZevrinFamilyManager::GoToLaunchpadMenu() {
    Log::Info("GoToLaunchpadMenu");
    SceneTransitioner::Start(
        [this](CancellationToken token, Progress) { return OpenLaunchpad(token); }, destroyToken())
        .Forget();
}

Task<> ZevrinFamilyManager::OpenLaunchpad(CancellationToken token) {
    // Synchronizes first, while the old scene is still there. With no current child this returns
    // at once.
    co_await SynchronizeProfileIfNecessary(ProfileManager->current(), token);
    co_await LoadInPortrait(FamilyScenes::launchpad);
}
