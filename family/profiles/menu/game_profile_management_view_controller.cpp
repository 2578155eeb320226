/*
 * Runs the profile menu: it synchronizes the children, lists them, and lets a parent add one or a
 * child start playing. Refresh leads to OnGameProfilesInitialized, which sets up every view from
 * the number of children and subscribes to the manager, so later changes redraw the list by
 * themselves. The views only raise events; this controller answers them through Manager, which
 * holds the children. Without children the creator panel takes the place of the list.
 */
#include "family/profiles/menu/game_profile_management_view_controller.h"

#include <ranges>

#include "family/profiles/menu/account_management.h"
#include "family/profiles/menu/game_profile_creator_view.h"
#include "family/shell/dialogs/user_choice_dialog.h"
#include "family/shell/dialogs/user_dialog_manager.h"
#include "platform/async/task_combinators.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"

namespace ZevrinFamily::Profiles::inline Menu {

using namespace Zevrin::Family::UserDialogSystem;
using Zevrin::Profiles::ProfilePtr;

void GameProfileManagementViewController::OnCreate() {
    gameProfileListView->onGameProfileClicked.Subscribe(
        this, [this](const ProfileViewData& profile) { Launch(Manager->Get(profile.id)); });
    gameProfileListView->onGameProfileCreationRequest.Subscribe(
        this, [this] { SetProfileCreatorActive(true); });
    gameProfileCreatorView->onGameProfileValidated.Subscribe(
        this, [this](const ProfileViewData& profile) { Create(profile.nickname).Forget(); });
    gameProfileCreatorView->onGameProfileCancelled.Subscribe(this, [this] {
        // With no children there is no list to go back to, so cancelling leaves the panel open.
        if (Manager->count() > 0) SetProfileCreatorActive(false);
    });
    Screen::onResized.Subscribe(this, &GameProfileManagementViewController::ShowAccountPanel);
}

void GameProfileManagementViewController::OnStart() {
    if (refreshOnStart) Refresh().Forget();
    ShowAccountPanel();
}

// A square screen counts as landscape. Both panels are initialized alike, so turning the device
// only has to switch between them.
void GameProfileManagementViewController::ShowAccountPanel() {
    const bool isPortrait = Screen::width() < Screen::height();
    landscapeAccountManagement->sceneObject()->SetActive(!isPortrait);
    portraitAccountManagement->sceneObject()->SetActive(isPortrait);
}

// A failed or cancelled synchronization does not end the refresh: the children that the manager
// already holds are shown all the same.
Task<> GameProfileManagementViewController::Refresh(CancellationToken cancellation) {
    Log::Info("GameProfileManagementViewController.Refresh");
    spinner->SetVisible(true, this);
    if (!offlineMode) {
        // Stops the synchronization when either the caller cancels or this controller is
        // destroyed.
        const auto linked = CancellationSource::Linked({cancellation, destroyToken()});
        const auto run = co_await Settled(Manager->Synchronize(linked.token()));
        if (run.failed() && isAlive()) Log::Exception(run.error());
    }
    // Views that have only just been switched on must start, and so hide, before they are shown.
    co_await NextFrame(destroyToken());
    OnGameProfilesInitialized();
}

void GameProfileManagementViewController::OnGameProfilesInitialized() {
    HideSpinners();
    gameProfileListView->creationEnabled = !offlineMode;
    Log::Info("gameProfileListView.CreationEnabled: {}", offlineMode ? "False" : "True");
    ListProfiles(profileViewCapacity);
    // Refresh can run more than once, and without this each run would add another subscription and
    // another redraw per change.
    Manager->onChanged().Unsubscribe(this);
    Manager->onChanged().Subscribe(this, [this] { ListProfiles(Manager->profiles().size()); });

    const int count = Manager->count();
    SetProfileCreatorActive(count == 0);
    gameProfileListView->SetVisible(count > 0);
    titleFirstUser->SetActive(count == 0);
    titleReturningUser->SetActive(count > 0);
    landscapeAccountManagement->Initialize(count);
    portraitAccountManagement->Initialize(count);
}

// Takes the first children in the manager's order: with most at 4 and six children, the last two
// are left out. A larger limit than there are children is harmless.
void GameProfileManagementViewController::ListProfiles(std::size_t most) {
    std::vector<ProfileViewData> listed;
    for (const ProfilePtr& profile : Manager->profiles() | std::views::take(most))
        listed.push_back({profile->id(), profile->nickname});
    gameProfileListView->SetProfiles(listed);
}

void GameProfileManagementViewController::Launch(const ProfilePtr& profile) {
    // Set first, so that whoever handles the launch already finds this child as the current one.
    Manager->SetCurrent(profile);
    onProfileLaunched.Raise(profile);
}

void GameProfileManagementViewController::SetProfileCreatorActive(bool active) {
    // Each showing of the panel clears its text, so a call that changes nothing is skipped.
    if (gameProfileCreatorView->visible() != active) gameProfileCreatorView->SetVisible(active);
}

Task<> GameProfileManagementViewController::Create(std::string nickname) {
    // Hidden before the request starts, because the panel submits nothing while it is not visible.
    // That keeps a second tap from making a second child.
    SetProfileCreatorActive(false);
    spinnerSmall->SetVisible(true, this);
    const auto creation = co_await Settled(Manager->SynchronizedCreate(nickname, destroyToken()));
    // The controller may have been destroyed during the wait, and its views must not be touched
    // then.
    if (!isAlive()) co_return;
    if (!creation.succeeded()) {
        Log::Warning("The profile could not be created: {}", Errors::Describe(creation.error()));
        co_return OnCreationFailed();
    }

    onProfileCreated.Raise();
    HideSpinners();
    if (autoSelectNewlyCreatedProfile) co_return Launch(creation.Result());
    // Without automatic selection, the new child becomes current only if nobody is. The list
    // itself is redrawn through onChanged, not here.
    if (!Manager->current()) Manager->SetCurrent(creation.Result());
    gameProfileListView->SetVisible(true);
}

void GameProfileManagementViewController::OnCreationFailed() {
    HideSpinners();
    RequestAlert(*SceneObject::FindAny<UserDialogManager>(), "Something went wrong",
                 "Please, try again", "Ok")
        .Subscribe(this, [this](bool) {
            if (Manager->count() > 0) return;
            gameProfileListView->SetVisible(false);
            SetProfileCreatorActive(true);
        });
}

void GameProfileManagementViewController::HideSpinners() {
    for (const auto& view : {spinner, spinnerSmall}) {
        view->SetVisible(false, this);
        view->sceneObject()->SetActive(false);
    }
}

// Leaves the onChanged subscription in place, so the list keeps following the manager while
// hidden.
void GameProfileManagementViewController::Close() {
    SetProfileCreatorActive(false);
    gameProfileListView->SetVisible(false);
    HideSpinners();
}

}  // namespace ZevrinFamily::Profiles::inline Menu
