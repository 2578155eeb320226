/*
 * Drives the children's menu as a parent or child would, by tapping and typing, and checks which
 * scene follows, which save is loaded and how many stars each save holds. Starting the app again
 * under a device name brings back what that device stored, so restarts show what was really kept.
 * Some tests prepare the stored list in Preferences or the save files before such a start. Others
 * make file operations or backend requests fail, and name the errors they expect with ExpectError
 * beforehand. The last test runs a table of stored states through a restart.
 */
#include "family/accounts/access/login_access.h"
#include "family/accounts/session/session.h"
#include "family/profiles/menu/game_profile_creator_view.h"
#include "family/profiles/session/profile_session_manager.h"
#include "family/shell/core/product_settings.h"
#include "family/shell/dialogs/user_dialog_manager.h"
#include "family/shell/navigation/family_scenes.h"
#include "game/save/save_notices.h"
#include "platform/net/http.h"
#include "platform/render/screen.h"
#include "platform/storage/file_faults.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "platform/storage/preferences.h"
#include "platform/text/strings.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/text_input.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/native_dialog.h"
#include "tests/game/children/children_test.h"
#include "tests/scenes/profile_menu_scene.h"

using namespace ZevrinFamily::Profiles;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ProfileMenu : public ChildrenTest {
protected:
    // Compares the whole text of each label, so a label that merely contains the words does not
    // count.
    static bool Shows(const std::string& text) {
        return std::ranges::count(SceneObject::FindAll<Label>(), text, &Label::text) > 0;
    }
};

TEST_F(ProfileMenu, ChildrenResumeTheirOwnSavesWithoutANetworkAfterAKill) {
    StartOffline();
    int stars = 0;
    for (const char* name : {"Ada", "Bo", "Cy"}) {
        OpenMenu();
        CreateChild(name);
        EXPECT_EQ(ActiveScene(), "Introduction_3");
        // Ada gets 10 stars, Bo 20 and Cy 30, so the child in a slot can be checked below as ten
        // times the slot number.
        PlayTo(stars += 10);
        // Quitting is awaited, because the checks after it need the menu to be back and the save
        // to be unloaded.
        Await(family().ProfileSessionManager->GetCurrent()->Quit());
        EXPECT_EQ(ActiveScene(), "ZevrinFamilyGameMenu");
        EXPECT_FALSE(SaveManager::ProfileLoaded());
    }
    // What a kill would leave on the disk.
    std::filesystem::copy(temporaryFolder() / "tablet", temporaryFolder() / "killed",
                          std::filesystem::copy_options::recursive);

    // The copy was taken while the app still ran, so "killed" has nothing that an orderly end
    // would have written. Both folders must give the same children and stars.
    for (const char* device : {"tablet", "killed"}) {
        StartOffline(device);
        // The order differs from that of the list, which shows that choosing a child does not move
        // them in it.
        for (const int slot : {2, 1, 3}) {
            OpenMenu();
            EXPECT_THAT(Listed(), ElementsAre("Ada", "Bo", "Cy"));
            Choose(slot);
            EXPECT_EQ(ActiveScene(), "BootScene");
            EXPECT_EQ(SaveManager::currentProfile()->game.starsEarned, 10 * slot);
        }
        OpenMenu();
        // A new child goes to the introduction with no save loaded yet. Di is added after the copy
        // was made, so the second device still lists three.
        CreateChild("Di");
        EXPECT_EQ(ActiveScene(), "Introduction_3");
        EXPECT_FALSE(SaveManager::ProfileLoaded());
        EXPECT_EQ(Http::requestCount(), 0);
    }
}

TEST_F(ProfileMenu, IsReachedThroughTheParentsGateInTheGameAsItShips) {
    // Hands back the result instead of asserting, so that the caller's ASSERT_TRUE can end the
    // test.
    const auto reach = [&](const char* scene) {
        return RunUntil([&] { return ActiveScene() == scene; }, 60);
    };
    // ASSERT_TRUE leaves a function without a value, so this lambda has to return nothing. Either
    // user view may follow the gate: the first one while there are no children, the returning one
    // later.
    const auto passGate = [&] {
        RunFor(2);
        family().GoToProfileMenu();
        ASSERT_TRUE(RunUntil([] { return bool(Target::Find("Year")); }));
        RunFor(1);
        Tap("Year");
        Type("1985");
        ASSERT_TRUE(
            RunUntil([] { return Target::Find("FirstUser") || Target::Find("ReturningUser"); }));
        RunFor(1);
    };
    Launch();
    ASSERT_TRUE(reach("Introduction_3"));
    passGate();
    CreateChild("Ada");
    EXPECT_EQ(ActiveScene(), "Introduction_3");
    const std::string ada = family().ProfileManager->current()->id();
    // With four stars in her save, Ada is past the introduction, so the next launch leads to the
    // map.
    WriteSave(ada, 4);

    StartApp();
    Launch();
    ASSERT_TRUE(reach("MapScene"));
    EXPECT_EQ(SaveManager::currentProfile()->fileId, ada);
    passGate();
    EXPECT_THAT(Listed(), ElementsAre("Ada"));
    CreateChild("Bo");
    EXPECT_EQ(ActiveScene(), "Introduction_3");
    passGate();
    // Bo was the last to be created, so reaching the map with four stars shows that the choice,
    // and not the last child, decided.
    Choose(1);
    ASSERT_TRUE(reach("MapScene"));
    EXPECT_EQ(SaveManager::currentProfile()->game.starsEarned, 4);
    EXPECT_EQ(Http::requestCount(), 0);
}

TEST_F(ProfileMenu, AParentWhoChangesTheirMindGoesBackToTheGameAsItWasLeft) {
    const auto passGate = [&] {
        RunFor(2);
        family().GoToProfileMenu();
        ASSERT_TRUE(RunUntil([] { return bool(Target::Find("Year")); }));
        RunFor(1);
        // The button belongs to the menu behind the gate; finding it this early would mean that
        // two ways back are on offer at once.
        EXPECT_FALSE(Target::Find("BackToGame")) << "The gate has a way back of its own";
        Tap("Year");
        Type("1985");
        ASSERT_TRUE(RunUntil([] { return bool(Target::Find("FirstUser")); }));
        RunFor(1);
    };
    Launch();
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Introduction_3"; }, 60));
    // Both ways back are tried in the same run of the app, so the second pass also shows that the
    // first one left the game able to open the menu again.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Escape" : "the button");
        passGate();
        byKey ? PressKey(KeyCode::Escape) : Tap("BackToGame");
        ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Introduction_3"; }, 60));
        // Going back must not leave a child behind.
        EXPECT_EQ(family().ProfileManager->count(), 0);
    }
}

TEST_F(ProfileMenu, TheFirstVisitAsksForAValidNickname) {
    OpenScene("ProfileMenu");
    ASSERT_TRUE(RunUntil([] { return bool(Target::Find("FirstUser")); }));
    const auto creator = SceneObject::FindAny<GameProfileCreatorView>();
    // The field takes the focus about a second and a half after the view appears: not yet at 1.4
    // seconds, but by 1.6.
    RunFor(1.4);
    EXPECT_FALSE(creator->input->isFocused());
    RunFor(0.2);
    EXPECT_TRUE(creator->input->isFocused());
    EXPECT_FALSE(creator->validate->interactable());
    // Without any children there is no list to return to, so cancelling leaves the view open.
    Tap("Cancel");
    EXPECT_TRUE(creator->visible());

    // Fourteen characters are the most allowed, and one more is refused. A single space passes,
    // and so does a star next to a digit, but an empty text or stars alone do not.
    const std::pair<const char*, bool> nicknames[] = {{"Åse", true},
                                                      {"", false},
                                                      {"fourteen chars", true},
                                                      {"fifteen letters", false},
                                                      {" ", true},
                                                      {"★★", false},
                                                      {"★7", true}};
    for (const auto& [nickname, valid] : nicknames) {
        creator->input->SetText(nickname);
        // The button follows the text in a later frame, so it cannot be checked straight after
        // SetText.
        RunFrames();
        EXPECT_EQ(creator->validate->interactable(), valid) << nickname;
    }
}

TEST_F(ProfileMenu, TheCreateButtonFollowsTheLastChildUntilThereAreSix) {
    OpenScene([] { ZevrinFamily::Profiles::Test::AddProfileTestMenu()->testPersistence = true; });
    RunFor(0.5);
    for (int count = 1; count <= 6; ++count) {
        // The first child needs no tap, as an empty list opens on the creator. After that the
        // button sits in the slot behind the last child, so the second child starts from Slot2.
        if (count > 1) Tap("Slot" + std::to_string(count) + "/CreateButton(Clone)");
        RunFor(2);
        Type("Child " + std::to_string(count));
        RunFrames();
        Tap("Create");
        RunFor(0.5);
        EXPECT_EQ(Listed().size(), count);
    }
    // Six children fill the list, and no slot is left for the button.
    EXPECT_FALSE(Target::Find("CreateButton(Clone)"));
    EXPECT_THAT(Preferences::GetString("GameProfileManagementTestProfiles"), HasSubstr("Child 6"));
}

TEST_F(ProfileMenu, OnlyTheFirstChildTakesOverWhatWasPlayedBefore) {
    StartOffline();
    // Nameless, as the introduction makes it before any child is named.
    ASSERT_TRUE(SaveManager::CreateNewProfile({"auto", "", -1, Language::US_English}, "test"));
    WriteSave("auto", 7);
    // A second leftover save. Ada takes over the seven stars of "auto", and both old saves must be
    // gone afterwards, or Bo could inherit one.
    WriteSave("default_z_family_user", 3);
    OpenMenu();
    // The child who has played is the one to be named, not a new one.
    EXPECT_TRUE(Shows("Welcome! Who is playing?"));
    CreateChild("Ada");
    EXPECT_EQ(ActiveScene(), "BootScene");
    EXPECT_EQ(SaveManager::currentProfile()->game.starsEarned, 7);
    EXPECT_EQ(SaveManager::currentProfile()->fileId, family().ProfileManager->current()->id());
    EXPECT_EQ(SaveManager::currentProfile()->name, "Ada");
    EXPECT_FALSE(Profile::ProfileExsists("auto"));
    EXPECT_FALSE(Profile::ProfileExsists("default_z_family_user"));

    OpenMenu();
    // Nothing is left to hand over, so Bo starts with the introduction like any new child.
    CreateChild("Bo");
    EXPECT_EQ(ActiveScene(), "Introduction_3");
}

TEST_F(ProfileMenu, ASignedInParentWhoseChildrenNobodyHasChosenChoosesFirst) {
    StartOnline();
    for (const char* name : {"Ada", "Bo"}) {
        OpenMenu();
        CreateChild(name);
        PlayTo(5);
        Await(family().ProfileSessionManager->GetCurrent()->Quit());
    }
    // As the account's list brings them before anyone has chosen.
    auto unchosen = family().ProfileManager->GetState();
    // Just the current child is taken out of the stored list; both children and their saves stay.
    // The restart below reads this state.
    unchosen.current.clear();
    Preferences::SetString("ZevrinFamilyProfiles", WriteJson(unchosen));

    StartOnline();
    EXPECT_FALSE(family().ProfileManager->current());
    // The call is not awaited; the active scene tells where it led.
    family().GoToGame().Forget();
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == FamilyScenes::gameMenu; }));
    // Two more seconds would show a late move from the menu into the game.
    RunFor(2);
    EXPECT_EQ(ActiveScene(), FamilyScenes::gameMenu);
    EXPECT_FALSE(SaveManager::ProfileLoaded());
}

TEST_F(ProfileMenu, WhatWasPlayedBeforeStaysIfItCannotBeHandedOver) {
    StartOffline();
    WriteSave("auto", 7);
    // The first child made offline gets the id "0", so this is the file that the handover has to
    // produce.
    const auto save = Profile::GetSaveFilePath("0");
    // Fails just the move that involves this file and lets every other operation through. The path
    // is captured by value, so the hook does not depend on a local of the test.
    FileFaults::Set([save](const FileOperation& operation) {
        const bool moves = operation.kind == FileOperation::Kind::Move && operation.path == save;
        return moves ? FileFault::Fail : FileFault::None;
    });
    ExpectError("0.profile");
    const auto creation = family().ProfileManager->SynchronizedCreate("Ada");
    EXPECT_THROW(Await(creation), Error);
    // The creation fails as a whole, and the old save still holds its seven stars under its old
    // name.
    EXPECT_EQ(StarsOf("auto"), 7);
}

TEST_F(ProfileMenu, AnUnreadableListIsMadeAgainFromTheSavesAndTouchesNone) {
    StartOffline();
    // A child's save and the nameless one stand side by side. Just "0" may come back into the
    // list, which is why the count must be 1.
    WriteSave("0", 7);
    WriteSave("auto", 3);
    Preferences::SetString("ZevrinFamilyProfiles", "{not json");
    // Announced before the second start, since that is when the broken list is read.
    ExpectError("cannot be read");
    StartOffline();
    ASSERT_EQ(family().ProfileManager->count(), 1);
    EXPECT_EQ(family().ProfileManager->profiles()[0]->id(), "0");
    // What was played before any child was made plays on: a save found beside it never takes its
    // place.
    EXPECT_FALSE(family().ProfileManager->current());
    EXPECT_EQ(StarsOf("0"), 7);
    EXPECT_EQ(StarsOf("auto"), 3);
}

TEST_F(ProfileMenu, ASaveThatCannotBeReadIsToldOfAndIsPlayedOnceItCanBe) {
    ExpectError("Cannot read");
    ExpectError("Profile not found!");
    StartOffline();
    OpenMenu();
    CreateChild("Ada");
    PlayTo(10);
    const std::string id = family().ProfileManager->current()->id();
    // Quitting unloads the save, so that the next choice has to read it from the disk, where the
    // fault waits.
    Await(family().ProfileSessionManager->GetCurrent()->Quit());

    const auto save = Profile::GetSaveFilePath(id);
    // Just reading this one save fails; its bytes stay as they are, which is why the ten stars can
    // come back.
    FileFaults::Set([save](const FileOperation& operation) {
        const bool reads = operation.kind == FileOperation::Kind::Read && operation.path == save;
        return reads ? FileFault::Fail : FileFault::None;
    });
    OpenMenu();
    Tap("Slot1/ProfileButton(Clone)");
    // The first dialog answers the tap on the child. Its button tries again and fails again, which
    // brings the second dialog. The fault is lifted before that one is answered, so the next try
    // loads the save.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Target::Find("Neutral")); }));
        RunFor(1);
        EXPECT_TRUE(SceneExtensions::IsZevrinFamilyScene(ActiveScene()));
        EXPECT_FALSE(SaveManager::ProfileLoaded());
        if (attempt == 1) FileFaults::Clear();
        Tap("Neutral");
    }
    // Leaving the family's scenes is the sign that the game has taken over.
    ASSERT_TRUE(RunUntil([] { return !SceneExtensions::IsZevrinFamilyScene(ActiveScene()); }));
    EXPECT_FALSE(NativeDialog::isShowing());
    EXPECT_EQ(SaveManager::currentProfile()->game.starsEarned, 10);
    EXPECT_EQ(StarsOf(id), 10);
}

TEST_F(ProfileMenu, ListsTheKnownChildrenWhateverIsWrongWithTheAccountsList) {
    StartOnline();
    OpenMenu();
    // The quotation mark and the backslash both need escaping in JSON, so the name also checks
    // that it is stored and read back unchanged.
    CreateChild("Ada \"A\\");
    PlayTo(5);
    // Run after each kind of trouble: the child is still listed, no dialog bothers the parent and
    // the five stars are there. It clears the faults last, so they still apply while the menu
    // opens.
    const auto expectNothingLost = [&] {
        OpenMenu();
        EXPECT_THAT(Listed(), ElementsAre("Ada \"A\\"));
        EXPECT_EQ(family().UserDialogManager->requestCount(), 0);
        EXPECT_EQ(StarsOf("child-1"), 5);
        backend.ClearFaults();
    };
    for (const char* error : {"Injected failure", "Request timeout", "FormatError", "NotFound"})
        ExpectError(error);

    // An answer that fails and one that never comes are different paths; both faults have no count
    // and last until the check clears them.
    for (const auto kind : {BackendFault::Fail, BackendFault::Stall}) {
        backend.Inject({.kind = kind, .path = ".*/family"});
        expectNothingLost();
    }
    {
        const auto lock = backend.Lock();
        // The service now knows no family for this account at all, which must not be taken for a
        // family without children.
        service.families.clear();
    }
    expectNothingLost();
    // These answers arrive as successes but are not usable lists. The last two carry ids with
    // characters that have a meaning in paths and addresses, and one such id makes the whole
    // answer a FormatError.
    for (const char* body : {"{}", "<html>", R"({"profiles":null})", R"({"profiles":[{}]})",
                             R"({"profiles":[{"id":"../x"}]})", R"({"profiles":[{"id":"a?b"}]})"}) {
        backend.Route("GET", ".*/family", BackendResponse::Json(body));
        EXPECT_THROW(Await(family().ProfileManager->Synchronize()), FormatError) << body;
        expectNothingLost();
    }
}

TEST_F(ProfileMenu, AFailedCreationSaysSoAndAsksAgain) {
    StartOnline();
    OpenMenu();
    // Only one POST fails, so the second attempt goes through with nothing else changed.
    backend.Inject({.method = "POST", .times = 1});
    ExpectError("InternalServerError");
    RunFor(2);
    Type("Ada");
    RunFrames();
    Tap("Create");
    ASSERT_TRUE(RunUntil([] { return Shows("Something went wrong"); }));
    RunFor(1);
    Tap("Ok");
    RunFor(1);
    CreateChild("Ada");
    // One child, not two: the failed attempt left nothing in the list.
    EXPECT_EQ(family().ProfileManager->count(), 1);
}

TEST_F(ProfileMenu, CanBeLeftWhileItRefreshes) {
    OpenScene("ProfileMenuWithChildren");
    // The empty scene replaces the menu at once, while its refresh is still under way. The second
    // that follows gives the refresh time to finish without the menu.
    OpenScene([] {});
    RunFor(1);
}

TEST_F(ProfileMenu, OnlyASignedInParentWithChildrenIsOfferedToLogOut) {
    StartOnline();
    family().Settings->logoutEnabled = true;
    OpenMenu();
    // Signed in, but without children there is nothing to offer yet.
    EXPECT_FALSE(Target::Find("Logout"));
    CreateChild("Ada");
    PlayTo(5);
    // Ada exists by now, yet the menu opened in this way does not offer it either.
    OpenMenu(true);
    EXPECT_FALSE(Target::Find("Logout"));

    OpenMenu();
    EXPECT_FALSE(Target::Find("DeleteAccount"));
    ASSERT_TRUE(Target::Find("LandscapeAccount/Logout"));
    EXPECT_THAT(Target::Find("Logout")->GetInChildren<Label>()->text(), HasSubstr(email));
    // The new size is higher than wide, so the account panel changes from the landscape one to the
    // portrait one. The frames let the layout follow before the tap.
    Screen::Resize(720, 1280);
    RunFrames(2);
    Tap("PortraitAccount/Logout");
    RunFor(1);
    EXPECT_EQ(family().UserDialogManager->requestCount(), 1);
    // Cancelling has to leave the session, the list and the save as they were.
    Tap("Cancel");
    RunFor(1);
    EXPECT_EQ(family().UserDialogManager->requestCount(), 0);
    EXPECT_TRUE(family().LoginAccessController->LoggedIn());
    EXPECT_THAT(Listed(), ElementsAre("Ada"));
    EXPECT_EQ(StarsOf("child-1"), 5);

    // A name of this kind marks a guest, for whom there is nothing to log out of, even with Ada in
    // the list.
    family().Session->data.userData.user->username = "stub_user_1";
    OpenMenu();
    EXPECT_FALSE(Target::Find("Logout"));
}

TEST_F(ProfileMenu, LoggingOutUploadsTheSavesFirstAndGoesOnAsAGuest) {
    StartOnline();
    family().Settings->logoutEnabled = true;
    OpenMenu();
    CreateChild("Ada");
    PlayTo(5);
    OpenMenu();
    // The sixth star is only in the file, as WriteSave does not upload. The cloud can have it at
    // the end only if logging out uploads first.
    WriteSave("child-1", 6);
    // Worked out before logging out changes the session.
    const std::string blob = BlobName("child-1");
    Tap("Logout");
    RunFor(1);
    Tap("Ok");
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "ZevrinFamilyLoginMenu"; }));
    EXPECT_TRUE(family().Session->data.IsStubUser());
    // -1 means that the device no longer has the save, so the cloud's copy is the one that
    // remains.
    EXPECT_EQ(StarsOf("child-1"), -1);
    const auto lock = backend.Lock();
    EXPECT_EQ(store.blobs.at(blob).metadata.at("stars_earned"), "6");
}

}  // namespace

namespace {

/// A save as a child's device may hold it: `fileId` is the id that it names itself by.
void PutSave(const std::string& place, const std::string& name, int stars,
             const std::string& fileId = "", int dataFormat = 1) {
    // Lets SaveManager make a complete save and then changes three fields in its JSON, so the rest
    // keeps the form that the game writes.
    ASSERT_TRUE(SaveManager::CreateNewProfile({place, name, -1, Language::US_English}, "test"));
    Json json = ParseJson(Files::ReadBytes(Profile::GetSaveFilePath(place)));
    json["fileId"] = fileId.empty() ? place : fileId;
    json["game"]["starsEarned"] = stars;
    json["dataFormatInt"] = dataFormat;
    Files::Write(Profile::GetSaveFilePath(place), json.dump(2));
    // A copy brought from elsewhere comes without a last good copy of its own.
    if (fileId.empty() || fileId == place) {
        // Both files get the same content, or the last good copy could still tell of the save
        // before the changes.
        Files::Write(Profile::GetLastGoodCopyPath(place), json.dump(2));
    } else {
        Files::Delete(Profile::GetLastGoodCopyPath(place));
    }
}

// One state of a device before a restart, and what the list must look like after it.
struct Found {
    const char* what;
    std::string list;
    // A fourth part may give the data format, as in "old:Zoe:old:0"; without it the format is 1.
    // An empty storedId means that the save names itself by its place.
    std::vector<std::string> saves;  // place:name:storedId
    // A JSON array of the saves already noted as belonging to nobody; if empty, nothing is stored.
    std::string recorded;
    // The nicknames in list order, joined by a comma and a space.
    std::string listed;
    std::string current;
};

// Each case puts saves and a list on a device of its own, starts the app again and expects that no
// stray save becomes a child, that the current child stays and that every file survives.
TEST_F(ProfileMenu, OnlyTheFamilysOwnChildrenAreListedAgainAndNoneTakesTheDefaultChildsPlace) {
    const std::string newFamilys = R"({"profiles":[],"current":"","capacity":0})";
    const std::string adaList =
        R"({"profiles":[{"id":"family-ada","nickname":"Ada","data":[]}],"current":"family-ada",)"
        R"("capacity":0})";
    const std::string three =
        R"({"profiles":[{"id":"a1","nickname":"Ada","data":[]},{"id":"b1","nickname":"Bo",)"
        R"("data":[]},{"id":"c1","nickname":"Cy","data":[]}],"current":"c1","capacity":0})";
    // The save "kid9:Cy:c1" lies at kid9 but calls itself c1, so it is a copy of Cy's and must not
    // appear as a fourth child. "c:Bo:" has a name and an id of its own, but is recorded as
    // unclaimed and stays out too.
    const Found cases[]{
        {"a stray save without a name", newFamilys, {"auto::", "other::"}, "", "", ""},
        {"a stray save with a name", newFamilys, {"auto::", "zed:ZED:"}, "", "", ""},
        {"the default user's old saves",
         newFamilys,
         {"auto::", "default_z_family_user_12::", "x_default_z_family_user_77:Other:"},
         "",
         "",
         ""},
        {"a save that the migration gave to nobody",
         adaList,
         {"family-ada:Ada:", "c:Bo:"},
         R"(["c"])",
         "Ada",
         "family-ada"},
        {"a copy of Cy's save",
         three,
         {"a1:Ada:", "b1:Bo:", "c1:Cy:", "kid9:Cy:c1"},
         "",
         "Ada, Bo, Cy",
         "c1"},
        {"a copy of the default child's save",
         three,
         {"a1:Ada:", "b1:Bo:", "c1:Cy:", "kid9::auto"},
         "",
         "Ada, Bo, Cy",
         "c1"},
        {"a save still awaiting the migration",
         adaList,
         {"family-ada:Ada:", "old:Zoe:old:0"},
         "",
         "Ada",
         "family-ada"},
    };
    int device = 0;
    for (const Found& found : cases) {
        SCOPED_TRACE(found.what);
        const std::string name = "device" + std::to_string(device++);
        StartOffline(name);
        for (const std::string& save : found.saves) {
            // The split has to keep empty parts: "auto::" must give three, as the second and third
            // are read without a check.
            const auto parts = Strings::Split(save, ":");
            PutSave(parts[0], parts[1], 5, parts[2], parts.size() > 3 ? std::stoi(parts[3]) : 1);
        }
        Preferences::SetString("ZevrinFamilyProfiles", found.list);
        if (!found.recorded.empty())
            Preferences::SetString("Migration.UnclaimedSaves", found.recorded);
        // Takes every notice left from the preparation, so that one found after the restart could
        // only come from the restart itself.
        while (SaveNotices::Take()) {
        }
        // The same name brings back the device just prepared; this start is the one that reads the
        // stored list and looks through the saves.
        StartOffline(name);
        std::vector<std::string> listed;
        for (const auto& child : family().ProfileManager->profiles())
            listed.push_back(child->nickname);
        EXPECT_EQ(Strings::Join(listed, ", "), found.listed);
        EXPECT_EQ(family().ProfileManager->GetState().current, found.current);
        EXPECT_EQ(SaveNotices::Take(), std::nullopt);
        // Not being listed must not mean being deleted, so each save has to be at its place still.
        for (const std::string& save : found.saves)
            EXPECT_TRUE(Profile::ProfileExsists(Strings::Split(save, ":")[0])) << save;
    }
}

}  // namespace
