/*
 * Runs the family framework and its profile menu against a server inside the test, with a separate
 * data folder for each device name. A test starts a device offline or online, opens the menu, and
 * creates or chooses a child by touch, while saves are written and read directly. Since the server
 * belongs to the fixture and not to the app, its contents outlast a new start, so one test can
 * play on two devices in turn. Steps that cause requests end in WaitForNetwork(), so that a test
 * reads the cloud after they are done.
 */
#include "tests/game/children/children_test.h"

#include "family/accounts/access/login_access.h"
#include "family/accounts/backend/backend_settings.h"
#include "family/accounts/backend/family_service.h"
#include "family/accounts/session/session.h"
#include "family/profiles/menu/game_profile_creator_view.h"
#include "family/profiles/menu/game_profile_screen_controller.h"
#include "family/profiles/menu/profile_screen.h"
#include "family/profiles/system/profile_system_installer.h"
#include "family/shell/core/intro_scene.h"
#include "family/shell/navigation/family_scenes.h"
#include "game/foundation/event_helper.h"
#include "game/profiles/profiles_resources.h"
#include "platform/device/device.h"
#include "platform/device/shared_keystore.h"
#include "platform/net/http.h"
#include "platform/runtime/application.h"
#include "platform/scene/scenes.h"
#include "platform/storage/json.h"
#include "tests/backend/grant_service.h"

using namespace ZevrinFamily::Profiles;

namespace {

constexpr int firstStandInScene = 3000;

void ReplaceScene(const std::string& name, int number, Scenes::Build build = [] {}) {
    if (const auto index = Scenes::IndexOf(name)) Scenes::Remove(*index);
    Scenes::Add(firstStandInScene + number, name, std::move(build));
}

}  // namespace

ChildrenTest::ChildrenTest() {
    // Lets the grant service find the parent behind a token by asking the account service. The
    // members are already built when this body runs, so "store" can be passed on.
    backend.Add<GrantService>(store).ownerOf = [this](const std::string& token) {
        return accounts.OwnerOf(token);
    };
}

void ChildrenTest::StartOffline(const std::string& device) {
    Start(device, false);
}

void ChildrenTest::StartOnline(const std::string& device) {
    Start(device, true);
    // A device that is started again may still be signed in from its saved session, and then keeps
    // it.
    if (!family().LoginAccessController->LoggedIn()) SignIn();
}

void ChildrenTest::Start(const std::string& device, bool online) {
    // Must be set before StartApp(), which opens the save on this folder. The keystore gets a file
    // of its own beside it: "tablet" and "tablet-keystore.json".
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
    // Set offline too, so cloud storage leads to the local server in both cases.
    Resources::Load<ProfileSystemInstaller>(profileSystemInstallerPath)
        ->settings.cloudStorageProduction = backend.url();
    OpenScene([] {
        BuildFamilyIntroScene();
        // Only the framework is wanted, and not its launch.
        SceneObject::Find("Intro")->SetActive(false);
    });
    ASSERT_TRUE(RunUntil([] { return family().Initialized(); }));
}

void ChildrenTest::SignIn() {
    const auto access = family().LoginAccessController;
    // Login() comes first, as it opens the page whose address is then answered with a deep link.
    // Only after that link can the wait for the token end.
    const auto login = access->Login();
    Device::onDeepLink.Raise(accounts.SignIn(Device::openedUrls().back(), email));
    auto token = Await(login).value();
    token.Refresh(token);  // Stamps it with the time.
    access->SetTokenAndUser(token);
    family().Session->data.userData =
        Await(family().Service->GetUserData(access->LastLoggedInUserId()).Last());
    // Saved so that the next start on this device finds the parent signed in.
    family().Session->Save();
}

void ChildrenTest::OpenMenu(bool quick) {
    OpenScene(quick ? FamilyScenes::quickGameMenu : FamilyScenes::gameMenu);
    SceneObject::FindAny<Zevrin::Family::GameProfiles::GameProfileScreenController>()
        ->Launch(&family())
        .Subscribe(&family(), [](const auto&) { family().GoToGame().Forget(); });
    // A family without children gets one view and a family with some the other, so either will do.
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
    // The creator may be open already, as it is when there is no child to list.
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
    // The game counts as entered once the active scene is none of the family's.
    ASSERT_TRUE(RunUntil([] { return !SceneExtensions::IsZevrinFamilyScene(ActiveScene()); }, 120));
    RunFor(1);
}

void ChildrenTest::WriteSave(const std::string& id, int stars, int generation) {
    // An existing save keeps everything but the three fields set below, so a test can raise the
    // stars of a child made through the menu.
    if (!SaveManager::ProfileExists(id))
        ASSERT_TRUE(SaveManager::CreateNewProfile({id, "Child", -1, Language::US_English}, "test"));
    const auto save = SaveManager::ReadProfile(id);
    save->game.hasEscapedCage = true;
    save->game.starsEarned = stars;
    save->dataGeneration = generation;
    ASSERT_TRUE(save->Save());
}

int ChildrenTest::StarsOf(const std::string& id) {
    const auto save = SaveManager::ReadProfile(id);
    // Tells a missing save from a child with no stars, who gives 0.
    return save ? save->game.starsEarned : -1;
}

void ChildrenTest::PlayTo(int stars, int generation) {
    const auto child = family().ProfileManager->current();
    // Written before ChangeProfile(), which then loads the new stars. The event comes last, on the
    // settled map, and hands over that loaded profile.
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
    // Any busy frame sets the count back to 0, so it takes five quiet frames in a row. A gap of
    // two frames between requests does not end the wait.
    ASSERT_TRUE(
        RunUntil([&] { return (quietFrames = Http::isBusy() ? 0 : quietFrames + 1) > 4; }, 120));
}

std::string ChildrenTest::ActiveScene() {
    return Scenes::active()->name;
}

std::string ChildrenTest::BlobName(const std::string& id, const std::string& resource) const {
    // The parts run from parent to child to app to resource, so the same child id under another
    // parent has another blob.
    return family().Session->data.userId() + '/' + id + '/' + Device::app().identifier + '/' +
           resource;
}

int ChildrenTest::CloudStarsOf(const std::string& id) {
    // Held until the function returns, because "blob" points into the store that the server also
    // uses.
    const auto lock = backend.Lock();
    const auto blob = store.blobs.find(BlobName(id));
    return blob == store.blobs.end() ? -1 : std::stoi(blob->second.metadata.at("stars_earned"));
}
