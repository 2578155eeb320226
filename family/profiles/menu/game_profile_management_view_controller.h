#pragma once

#include <memory>

#include "family/profiles/cloud/sync_profile_manager.h"
#include "family/profiles/menu/game_profile_list_view.h"
#include "services/views/spinners/spinner_view.h"

namespace ZevrinFamily::Profiles::inline Menu {

class GameProfileCreatorView;
class ZevrinAccountManagementViewController;

/// Runs the profile menu, where a child is picked to play or a new one is made. It renames and
/// deletes nobody.
class GameProfileManagementViewController final : public Behaviour {
public:
    /// The most children that are listed at first.
    static constexpr std::size_t profileViewCapacity = 6;

    /// With the child who is to play, and is the current one by then.
    Zevrin::Profiles::ProfileHandler onProfileLaunched;
    Event<> onProfileCreated;

    std::shared_ptr<Zevrin::Profiles::ISyncProfileManager> Manager;

    Ref<GameProfileListView> gameProfileListView;
    Ref<GameProfileCreatorView> gameProfileCreatorView;
    Ref<SceneObject> titleFirstUser;
    Ref<SceneObject> titleReturningUser;
    /// While the list is fetched, and while a child is made.
    Ref<Quillnest::Views::Spinners::SpinnerView> spinner;
    Ref<Quillnest::Views::Spinners::SpinnerView> spinnerSmall;
    Ref<ZevrinAccountManagementViewController> landscapeAccountManagement;
    Ref<ZevrinAccountManagementViewController> portraitAccountManagement;

    bool refreshOnStart = false;
    /// Lists the known children without synchronizing, and offers to make none.
    bool offlineMode = false;
    bool autoSelectNewlyCreatedProfile = true;

    /// Synchronizes the children and lists them. If that fails, it lists those that it knows.
    Task<> Refresh(CancellationToken cancellation = {});
    void Close();

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowAccountPanel();
    void OnGameProfilesInitialized();
    void ListProfiles(std::size_t most);
    void Launch(const Zevrin::Profiles::ProfilePtr& profile);
    void SetProfileCreatorActive(bool active);
    Task<> Create(std::string nickname);
    void OnCreationFailed();
    void HideSpinners();
};

}  // namespace ZevrinFamily::Profiles::inline Menu
