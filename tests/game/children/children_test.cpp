#include "tests/game/children/children_test.h"

#include "family/accounts/access/login_access_controller.h"
#include "family/accounts/access/login_access_proxy.h"
#include "family/accounts/backend/backend_settings.h"
#include "family/accounts/backend/family_service_backend.h"
#include "family/profiles/menu/game_profile_creator_view.h"
#include "family/profiles/menu/game_profile_screen_controller.h"
#include "family/profiles/menu/profile_screen.h"
#include "family/profiles/system/profile_system_installer.h"
#include "family/shell/core/product_settings.h"
#include "family/shell/dialogs/user_choice_dialog.h"
#include "family/shell/dialogs/user_dialog_manager.h"
#include "family/shell/localization/localization_provider.h"
#include "family/shell/navigation/family_scenes.h"
#include "game/foundation/event_helper.h"
#include "game/profiles/profiles_resources.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/runtime/application.h"
#include "platform/scene/scenes.h"
#include "platform/storage/json.h"
#include "services/persistence/data_persistence.h"
#include "tests/backend/grant_service.h"

using namespace ZevrinFamily::Profiles;
using namespace Zevrin::Family::UserDialogSystem;

namespace {

constexpr int firstStandInScene = 3000;

void ReplaceScene(const std::string& name, int number, Scenes::Build build = [] {}) {
    if (const auto index = Scenes::IndexOf(name)) Scenes::Remove(*index);
    Scenes::Add(firstStandInScene + number, name, std::move(build));
}

}  // namespace

ChildrenTest::ChildrenTest() {
    backend.Add<GrantService>(store).ownerOf = [this](const std::string& token) {
        return accounts.OwnerOf(token);
    };
}

void ChildrenTest::StartOffline(const std::string& device) {
    Start(device, false);
}

void ChildrenTest::StartOnline(const std::string& device) {
    Start(device, true);
    if (!family().LoginAccessController->LoggedIn()) SignIn();
}

void ChildrenTest::Start(const std::string& device, bool online) {
    commandLine.runtime.dataDir = temporaryFolder() / device;
    StartApp();
    SharedKeystore::UseFile(temporaryFolder() / (device + "-keystore.json"));
    ReplaceScene("BootScene", 0);
    ReplaceScene("Introduction_3", 1);
    ReplaceScene("Settled map", 2);
    ReplaceScene(FamilyScenes::gameMenu, 3,
                 [] { BuildProfileScreen(SceneObject::Create("Screen")); });
    ReplaceScene(FamilyScenes::quickGameMenu, 4, [] {
        BuildProfileScreen(SceneObject::Create("Screen"), {.isQuickProfileSelectMenu = true});
    });
    if (online) BackendSettings::current() = ReadJson<BackendSettings>(accounts.Settings());
    InstallFamily(online);
    RunFrames(2);
}

void ChildrenTest::InstallFamily(bool online) {
    const auto object = SceneObject::Create("Family");
    object->KeepAcrossLoads();
    const auto manager = ZevrinFamilyManager::Instance = object->Add<ZevrinFamilyManager>();
    manager->UserDialogManager = object->Add<UserDialogManager>();
    object->Add<UserChoiceDialogProvider>();
    manager->LocalizationProvider = std::make_shared<LocalizationProvider>(familyTable);
    manager->Settings = std::make_shared<ZevrinFamilyProductSettings>();
    const auto settings = std::make_shared<BackendSettings>(BackendSettings::current());
    const auto storage = std::make_shared<ORVO::Persistence::DataPersistence>("ZevrinFamily");
    const auto access = std::make_shared<LoginAccessControllerProxy>();
    manager->BackendSettings = settings;
    manager->Session = std::make_shared<Session>(storage);
    manager->LoginAccessController = access;

    const auto installer = Resources::Load<ProfileSystemInstaller>(profileSystemInstallerPath);
    installer->settings.cloudStorageProduction = backend.url();
    installer->Install({manager, storage, manager->Session, access, "tracking", settings});
    if (!online) return;

    manager->Service =
        std::make_shared<ZevrinFamilyServiceBackend>(*settings, access, "tracking", 20);
    const auto controller = std::make_shared<LoginAccessController>(
        OAuthSettingsOf(settings),
        std::make_shared<Zevrin::OAuth::OAuthManager>(OAuthSettingsOf(settings)),
        std::make_shared<ORVO::ZevrinSharedLogin::SharedLoginStorage>(), manager->ProfileManager,
        manager->Session, manager->ProfileStateManagerFactory);
    access->LoginAccessControllerImplementation = controller;
    access->SetAuthenticatorProvider(controller);
    access->LoadSession();
}

void ChildrenTest::SignIn() {
    const auto access = family().LoginAccessController;
    const auto login = access->Login();
    Device::onDeepLink.Raise(accounts.SignIn(Device::openedUrls().back(), email));
    Await(login);
    family().Session->data.userData =
        Await(family().Service->GetUserData(access->LastLoggedInUserId()).Last());
    family().Session->Save();
}

void ChildrenTest::OpenMenu(bool quick) {
    OpenScene(quick ? FamilyScenes::quickGameMenu : FamilyScenes::gameMenu);
    SceneObject::FindAny<Zevrin::Family::GameProfiles::GameProfileScreenController>()
        ->Launch(&family())
        .Subscribe(&family(), [](const auto&) {
            family().ProfileSessionManager->Start(family().ProfileManager->current()).Forget();
        });
    ASSERT_TRUE(
        RunUntil([] { return Target::Find("FirstUser") || Target::Find("ReturningUser"); }, 120));
    WaitForNetwork();
}

std::vector<std::string> ChildrenTest::Listed() const {
    std::vector<std::string> nicknames;
    for (const auto& button : SceneObject::FindAll<GameProfileButton>())
        nicknames.push_back(button->profile().nickname);
    return nicknames;
}

void ChildrenTest::CreateChild(const std::string& nickname) {
    if (!Target::Find("Creator")) Tap("CreateButton(Clone)");
    RunFor(2);
    Type(nickname);
    RunFrames();
    Tap("Create");
    WaitForGame();
}

void ChildrenTest::Choose(int slot) {
    Tap("Slot" + std::to_string(slot) + "/ProfileButton(Clone)");
    WaitForGame();
}

void ChildrenTest::WaitForGame() {
    ASSERT_TRUE(RunUntil([] { return !SceneExtensions::IsZevrinFamilyScene(ActiveScene()); }));
    RunFrames(2);
}

void ChildrenTest::WriteSave(const std::string& id, int stars, int generation) {
    if (!SaveManager::ProfileExists(id))
        ASSERT_TRUE(SaveManager::CreateNewProfile({id, "Child", -1, Language::US_English}, "test"));
    const auto save = SaveManager::ReadProfile(id);
    save->game.starsEarned = stars;
    save->dataGeneration = generation;
    ASSERT_TRUE(save->Save());
}

int ChildrenTest::StarsOf(const std::string& id) {
    const auto save = SaveManager::ReadProfile(id);
    return save ? save->game.starsEarned : -1;
}

void ChildrenTest::PlayTo(int stars, int generation) {
    const auto child = family().ProfileManager->current();
    // Entering the game does this, which is what gives the child's save its triggers.
    family().ProfileSynchronizerManager->GetOrCreate(child);
    WriteSave(child->id(), stars, generation);
    ASSERT_TRUE(SaveManager::ChangeProfile(child->id()));
    OpenScene("Settled map");
    Tamrion::Helpers::EventHelper::onProfileReadyToSynchronize.Raise(
        *SaveManager::currentProfile());
    WaitForNetwork();
}

void ChildrenTest::ReturnToForeground() {
    Application::SetPaused(true);
    Application::SetPaused(false);
    WaitForNetwork();
}

void ChildrenTest::WaitForNetwork() {
    // One request follows another within a frame or two.
    int quietFrames = 0;
    ASSERT_TRUE(
        RunUntil([&] { return (quietFrames = Http::isBusy() ? 0 : quietFrames + 1) > 4; }, 120));
}

std::string ChildrenTest::ActiveScene() {
    return Scenes::active()->name;
}

std::string ChildrenTest::BlobName(const std::string& id, const std::string& resource) const {
    return family().Session->data.userId() + '/' + id + '/' + Device::app().identifier + '/' +
           resource;
}

int ChildrenTest::CloudStarsOf(const std::string& id) {
    const auto lock = backend.Lock();
    const auto blob = store.blobs.find(BlobName(id));
    return blob == store.blobs.end() ? -1 : std::stoi(blob->second.metadata.at("stars_earned"));
}
