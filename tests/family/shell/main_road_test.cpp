/*
 * Plays the app from launch through the adult gate to the profile menu, and checks which scenes,
 * dialogs and saves result. The tests act through the helpers of ShellTest and read the outcome
 * from the family manager, the scenes and the save manager. A save starts under the id auto and
 * passes to the first child made, so MakeSave has to come before LeaveGame and AddChild where that
 * handover is tested. The later tests turn to transitions, a second load of the start scene,
 * launch links and the device's language.
 */
#include "family/shell/core/product_settings.h"
#include "game/save/save_manager.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/net/reachability.h"
#include "platform/runtime/application.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/ui_rect.h"
#include "tests/family/shell/shell_test.h"
#include "tests/harness/child.h"

namespace {

class MainRoad : public ShellTest {
protected:
    /// The introduction makes the save of a child who gets that far.
    void MakeSave() { StartChild(Language::US_English, {.fileId = ChildId()}); }

    // Gives auto while no child is current, so MakeSave stores under that id until the first child
    // takes the save over.
    static std::string ChildId() {
        const auto child = family().ProfileManager->current();
        return child ? child->id() : "auto";
    }

    void Restart() {
        StartApp();
        Play();
    }
};

TEST_F(MainRoad, AsShippedItNeedsNoNetworkAndAsksNothing) {
    Network::Simulate(Reachability::NotReachable);
    Play();
    EXPECT_EQ(Scenes::active()->name, "Introduction_3");
    EXPECT_EQ(openDialogs(), 0);
    MakeSave();

    Restart();
    EXPECT_NE(Scenes::active()->name, "Introduction_3");
    // A count of 2 shows that the session was read back after the restart and not begun anew.
    EXPECT_EQ(session().sessionCount, 2);
}

TEST_F(MainRoad, OnlyAnAdultPassesTheGateAndItAsksEachTime) {
    Play();
    // 2008 and 1875 lie just outside the accepted years, whose ends 2007 and 1876 are tried below.
    // After each refusal the game must come back by itself.
    for (const char* year : {"2008", "1875", "2030", "19x5"}) {
        LeaveGame(year);
        WaitForGame();
    }
    // Two digits are no full year, so the gate stays open until its Close button or a point near
    // the left edge of the screen is tapped.
    for (const Target& way : {Target("Panel/Close"), Target(0.03f, 0.5f)}) {
        LeaveGame("19");
        Tap(way);
        WaitForGame();
    }
    EXPECT_FALSE(Logged("LaunchProfileMenu"));

    for (const char* year : {"2007", "1876"}) {
        LeaveGame(year);
        RunFor(0.15);
        EXPECT_EQ(openDialogs(), 1);
        RunFor(0.15);
        EXPECT_EQ(openDialogs(), 0);
        // The year doubles as the nickname. Adding the child ends in a game, which the next round
        // needs in order to leave it.
        AddChild(year);
    }
}

TEST_F(MainRoad, TheGatesButtonsSinkUnderTheFingerAndRiseWhenItLifts) {
    Play();
    family().GoToProfileMenu();
    WaitFor("Year");
    for (const char* name : {"Panel/Entry/Erase", "Panel/Close"}) {
        SCOPED_TRACE(name);
        const auto button = Target::Find(name);
        ASSERT_TRUE(button);
        const auto face = UiRect::Of(button->FindChild("Face"));
        // The insets of the face from the top and the bottom of its rim. They go from (0, 4) to
        // (3, 1): the sum stays 4, so the face moves down by 3 and keeps its height.
        const auto edges = [&] { return Vec2(-face->offsetMax().y, face->offsetMin().y); };
        EXPECT_EQ(edges(), Vec2(0, 4)) << "At rest its face stands out of its rim";
        FingerDown(name);
        RunFrames();
        EXPECT_EQ(edges(), Vec2(3, 1));
        EXPECT_EQ(button->Get<Button>()->drawnScale(), 1) << "It sinks instead of shrinking";
        FingerUp();
        RunFrames();
        EXPECT_EQ(edges(), Vec2(0, 4));
    }
}

TEST_F(MainRoad, TheFirstChildTakesOverTheProgressAndAllAreKept) {
    Play();
    MakeSave();
    LeaveGame();
    AddChild("Ada");
    const std::string ada = ChildId();
    EXPECT_TRUE(SaveManager::ProfileExists(ada));
    EXPECT_FALSE(SaveManager::ProfileExists("auto"));
    LeaveGame();
    AddChild("Bo");
    EXPECT_EQ(Scenes::active()->name, "Introduction_3");
    MakeSave();
    const std::string bo = ChildId();

    Restart();
    EXPECT_EQ(ChildId(), bo);
    LeaveGame();
    WaitFor("both children", [] { return Captioned("Ada") && Captioned("Bo"); });
    AddChild("Cy");
    EXPECT_EQ(family().ProfileManager->count(), 3);
    // Cy has not played far enough into the introduction to have a save under the new id.
    EXPECT_FALSE(SaveManager::ProfileExists(ChildId()));
    EXPECT_TRUE(SaveManager::ProfileExists(ada) && SaveManager::ProfileExists(bo));
}

TEST_F(MainRoad, TheQuickMenuLeavesTheGameRunningUnlessAnotherChildIsChosen) {
    ZevrinFamilyProductSettings::current().quickGameProfileOnFocusEnabled = true;
    // Sends the app to the background and back, then tells whether the quick menu is loaded 3
    // seconds later. With a single child it must not be.
    const auto resume = [&] {
        Application::SetPaused(true);
        Application::SetPaused(false);
        RunFor(3);
        return static_cast<bool>(Scenes::FindLoaded(FamilyScenes::quickGameMenu));
    };
    Play();
    LeaveGame();
    AddChild("Ada");
    EXPECT_FALSE(resume());
    LeaveGame();
    AddChild("Bo");

    // The reference turns empty once its scene is gone, which tells a game that ran on from one
    // that was loaded afresh.
    const auto game = Scenes::active();
    ASSERT_TRUE(resume());
    Press("BackToGame");
    EXPECT_EQ(Scenes::loaded().size(), 1u);
    ASSERT_TRUE(resume());
    // Bo is already the current child, so this choice only closes the menu. Choosing Ada below
    // replaces the game.
    Tap(Captioned("Bo"));
    RunFor(3);
    EXPECT_TRUE(game && Scenes::loaded().size() == 1);
    ASSERT_TRUE(resume());
    Tap(Captioned("Ada"));
    WaitFor("another game", [&] { return !game; });
    EXPECT_EQ(family().ProfileManager->current()->nickname, "Ada");
}

TEST_F(MainRoad, ATransitionCoversItsWorkAndGoesEvenIfThatFails) {
    ExpectError("no such scene");
    for (const bool fails : {false, true}) {
        const double start = Time::time();
        double began = 0;
        // Noting the time inside the work splits the transition in two: about 0.35 seconds before
        // the work and 0.3 after it, with the same times when the work throws.
        const Task<> transition = SceneTransitioner::Start([&](auto...) {
            began = Time::time();
            if (fails) throw Error("no such scene");
            return Task<>::Completed();
        });
        WaitFor("its end", [] { return !SceneObject::FindAny<SceneTransitioner>(); });
        EXPECT_NEAR(began - start, 0.35, 0.03);
        EXPECT_NEAR(Time::time() - began, 0.3, 0.03);
        EXPECT_EQ(transition.failed(), fails);
    }
}

TEST_F(MainRoad, ASecondLoadOfTheStartSceneKeepsTheManager) {
    Play();
    const auto first = ZevrinFamilyManager::Instance;
    family().GoToZevrinFamilyIntro();
    WaitFor("the second launch", [] { return session().sessionCount == 2; });
    WaitForGame();
    EXPECT_EQ(SceneObject::FindAll<ZevrinFamilyManager>(), std::vector{first});
}

TEST_F(MainRoad, OnlyATestersLinkChangesTheEnvironmentAndWipesTheSession) {
    const auto startWith = [&](const std::string& link, bool isDevelopment) {
        commandLine.runtime.launchUrl = link;
        StartApp();
        Device::EditApp().isDevelopment = isDevelopment;
        Scenes::Load(FamilyScenes::intro);
        RunFrames();
        return family().Settings->backendEnvironment();
    };
    Preferences::SetString("Mark", "kept");
    EXPECT_EQ(startWith("", false), BackendEnvironment::stub);
    EXPECT_EQ(startWith("tumo://open?testDomain=qa", false), BackendEnvironment::stub);
    // An unknown domain changes nothing even in development, and Mark survives all three of these
    // launches.
    EXPECT_EQ(startWith("tumo://open?testDomain=moon", true), BackendEnvironment::stub);
    EXPECT_TRUE(Preferences::Has("Mark"));
    EXPECT_EQ(startWith("tumo://open?testDomain=qa", true), BackendEnvironment::qa);
    EXPECT_FALSE(Preferences::Has("Mark"));
}

TEST_F(MainRoad, TheDevicesLanguageChoosesTheTexts) {
    Device::EditFacts().locale = "nn-NO";
    Play();
    // No year is typed, so the gate stays open and its title can be read.
    LeaveGame("");
    EXPECT_EQ(TextOf("Panel/Title"), "Kun for voksne");
}

}  // namespace
