/*
 * Registers two scenes that run the profile menu on stubs, one with no children and one with five.
 * AddProfileTestMenu builds the dialogs and the screen, then adds the installer to the same object
 * as the view controller. The installer's OnCreate makes the profile manager and hands it to that
 * controller. The second scene fills the installer's list after Add has returned, so it depends on
 * OnCreate running later than that.
 */
#include "tests/scenes/profile_menu_scene.h"

#include "family/profiles/cloud/profile_synchronizer_stub.h"
#include "family/profiles/menu/game_profile_management_view_controller.h"
#include "family/profiles/menu/profile_screen.h"
#include "family/profiles/model/profile_service_stub.h"
#include "family/profiles/system/family_profile_manager.h"
#include "family/profiles/system/profile_manager_storer.h"
#include "family/shell/dialogs/user_choice_dialog.h"
#include "family/shell/dialogs/user_dialog_manager.h"
#include "services/persistence/data_persistence.h"
#include "tests/harness/test_scene.h"

namespace ZevrinFamily::Profiles::Test {

using namespace Zevrin::Profiles;

namespace {

constexpr int capacity = 6;
constexpr float serviceDelay = 0.1f;

const TestScene firstVisit("ProfileMenu", [] { AddProfileTestMenu(); });
const TestScene family("ProfileMenuWithChildren", [] {
    const auto installer = AddProfileTestMenu();
    for (const char* name : {"Ada", "Bjørn", "Zoë-Łucja", "Wilhelmina Mae", "Çağla"})
        installer->profiles.push_back({std::make_shared<Profile>(name, name)});
});

}  // namespace

void ProfileManagementTestInstaller::OnCreate() {
    const auto list = std::make_shared<ProfileManager>(capacity);
    if (testPersistence) {
        const auto store =
            std::make_shared<ORVO::Persistence::DataPersistence>("GameProfileManagementTest");
        // The wipe has to come before the read below, or the old state would still be restored
        // into the list.
        if (clearPersistence) store->DeleteAll();
        // With nothing stored, the list stays as it was constructed.
        if (const auto state =
                ProfileManagerStorer::Read(*store, Storage::ProfileManagerStorer::storageKey))
            list->SetState(*state);
        const auto storer = std::make_shared<ProfileManagerStorer>("Profiles", list, store);
        storer->Initialize();
        // Keeps the storer alive after this method returns, for as long as the installer lives.
        storer_ = storer;
    }

    std::vector<std::shared_ptr<Profile>> known;
    // The enabled flags are read once, here. A stub switched on or off later does not reach the
    // service.
    for (const ProfileStub& stub : profiles) {
        if (stub.enabled) known.push_back(stub.profile);
    }
    Get<GameProfileManagementViewController>()->Manager = std::make_shared<SyncProfileManager>(
        nullptr, list, std::make_shared<ProfileServiceStub>(known, serviceDelay),
        std::make_shared<ProfileSynchronizerManager>(ProfileSynchronizerFactoryStub()));
}

Ref<ProfileManagementTestInstaller> AddProfileTestMenu() {
    using namespace Zevrin::Family::UserDialogSystem;
    const auto dialogs = SceneObject::Create("Dialogs");
    dialogs->Add<UserDialogManager>();
    dialogs->Add<UserChoiceDialogProvider>();

    const auto root = SceneObject::Create("ProfileScreen");
    BuildProfileScreen(root);
    const auto menu = root->Get<GameProfileManagementViewController>();
    menu->refreshOnStart = true;
    menu->autoSelectNewlyCreatedProfile = false;
    return root->Add<ProfileManagementTestInstaller>();
}

}  // namespace ZevrinFamily::Profiles::Test
