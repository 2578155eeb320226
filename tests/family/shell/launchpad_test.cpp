/*
 * Runs the two showcases of sibling apps, the launchpad's reel and the apps hub, with a list of
 * three made-up entries. Start sets the session threshold, the store address and the installed
 * apps; Show then plays into the game and builds one showcase in a fresh scene. The tests steer by
 * swipe, key and press, and read the outcome from the centred card and from the addresses that the
 * device was asked to open. Others check when the launchpad comes up by itself and when its button
 * appears.
 */
#include "family/accounts/backend/backend_settings.h"
#include "family/shell/apps/family_buttons.h"
#include "family/shell/core/product_settings.h"
#include "family/shell/hub/apps_hub.h"
#include "family/shell/launchpad/launchpad_app_reel.h"
#include "family/shell/launchpad/launchpad_controller.h"
#include "family/shell/navigation/family_scenes.h"
#include "platform/device/device.h"
#include "platform/scene/resources.h"
#include "tests/backend/backend.h"
#include "tests/family/shell/shell_test.h"

namespace {

using testing::ElementsAre;

/// This app between one that is installed and one that is not.
FamilyApps WithSiblings() {
    // All three start as copies of the shipped app, so the middle one keeps its real id. The first
    // has the id that Start lists as installed; the last has two screenshots, of which the tests
    // serve just "board".
    FamilyApps apps(3, ShippedFamilyApps().front());
    apps[0].iOSBundleId = "org.example.sums";
    apps[0].path = "open";
    apps[2].iOSBundleId = "org.example.chess";
    apps[2].screenshotIds = {"missing", "board"};
    return apps;
}

class Launchpad : public ShellTest {
protected:
    void Start() {
        StartApp();
        ZevrinFamilyProductSettings& product = ZevrinFamilyProductSettings::current();
        product.showAppsHubAtStart = true;
        product.sessionsBeforeShowingAppsHub = 3;
        product.store.pageAddress = "https://store.example/?id={0}";
        Device::EditFacts().installedApps = {"org.example.sums"};
    }

    void Show(void (*build)(FamilyApps)) {
        Start();
        Play();
        OpenScene([build] { build(WithSiblings()); });
        RunFor(1.5);
    }

    /// By a share of the screen's width.
    std::string Swipe(float share, double seconds) {
        // The drag is centred on the screen: a share of -0.42 runs from 0.71 to 0.29, which is
        // leftwards and brings on the next app.
        Drag({0.5f - share / 2, 0.5f}, {0.5f + share / 2, 0.5f}, seconds);
        RunFor(0.5);
        return Centred();
    }

    static std::string Centred() {
        const auto reel = SceneObject::FindAny<LaunchpadAppReel>();
        // An offset of zero means that the reel has come to rest, and a single child that the
        // neighbouring cards are gone again. A call while it still moves fails here.
        EXPECT_EQ(reel->CalcOffset(), 0);
        EXPECT_EQ(reel->reel->sceneObject()->childCount(), 1);
        const std::string& id = reel->GetClosestApp().iOSBundleId;
        // The part after the last dot, so "org.example.chess" gives "chess".
        return id.substr(id.rfind('.') + 1);
    }
};

TEST_F(Launchpad, ComesFirstAfterEnoughStartsUnlessASiblingSentTheChild) {
    for (int start = 1; start <= 3; ++start) {
        Start();
        Play();
    }
    // Three sessions have been played and the threshold is 3, so the fourth start shows the cards
    // before the game.
    Start();
    Launch();
    WaitFor("Card");
    EXPECT_EQ(Centred(), "tumo");
    Press("LaunchButtons/Play");
    WaitForGame();

    // This start is past the threshold as well, but the link names the app that sent the child, so
    // Play has to reach the game with no card in between. It counts as the fifth session all the
    // same.
    commandLine.runtime.launchUrl = "tumo://open?referrerApp=org.example.sums";
    Start();
    Play();
    EXPECT_EQ(session().sessionCount, 5);
}

TEST_F(Launchpad, TheReelFlicksSpringsBackAndWraps) {
    Show(LaunchpadViewController::BuildScene);
    EXPECT_EQ(Centred(), "tumo");
    // A slow drag of 0.42 of the width springs back, while a flick of 0.05 in a tenth of a second
    // moves one app on. A slow drag of 0.65 is far enough without speed; from chess, the last, it
    // wraps round to sums, the first.
    EXPECT_EQ(Swipe(-0.42f, 1), "tumo");
    EXPECT_EQ(Swipe(0.42f, 1), "tumo");
    EXPECT_EQ(Swipe(-0.05f, 0.1), "chess");
    EXPECT_EQ(Swipe(-0.65f, 1), "sums");
    EXPECT_EQ(Swipe(-0.05f, 0.1), "tumo");

    PressKey(KeyCode::LeftArrow);
    PressKey(KeyCode::LeftArrow);
    RunFor(0.5);
    EXPECT_EQ(Centred(), "sums");
    Press("LaunchButtons/Play");
    EXPECT_EQ(Swipe(0.05f, 0.1), "chess");
    Press("LaunchButtons/Download");
    // An installed app is opened by its own scheme with this app as the referrer. One that is not
    // installed leads to the store address, with its id in place of {0}.
    EXPECT_THAT(Device::openedUrls(),
                ElementsAre("org.example.sums://open/?referrerApp=com.zevrin.tumo",
                            "https://store.example/?id=org.example.chess"));
}

TEST_F(Launchpad, TheDrawerFetchesPicturesAndIsScrolledShut) {
    Backend cdn;
    // The length is passed because the picture contains zero bytes, at the first of which a plain
    // C string would end.
    const std::string onePixel(
        "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1\x08\0\0\0\0\x3a\x7e\x9b\x55"
        "\0\0\0\nIDAT\x78\x9c\x63\x60\0\0\0\2\0\1\x48\xaf\xa4\x71\0\0\0\0IEND\xae\x42\x60\x82",
        67);
    cdn.Route("GET", "/board", {.body = onePixel});
    Show(LaunchpadViewController::BuildScene);
    family().BackendSettings->cdnEndpoint = cdn.url("/");

    Press("LearnMore");
    EXPECT_EQ(TextOf("Names/Age"), "Ages 4-8");
    EXPECT_TRUE(Target::Find("Quote"));
    Press("CloseDrawer");
    EXPECT_FALSE(Target::Find("Drawer"));

    // The address for "missing" has no route at the backend, so its download fails, and the drawer
    // must still show the one picture that arrives.
    ExpectError("404");
    Swipe(-0.05f, 0.1);
    Press("LearnMore");
    WaitFor("Screenshot");
    EXPECT_EQ(SceneObject::FindAll<LaunchpadScreenshot>().size(), 1u);
    EXPECT_FALSE(Target::Find("Quote"));
    EXPECT_TRUE(Target::Find("Drawer/Download"));
    Drag({0.1f, 0.4f}, {0.1f, 0.7f});
    RunFor(1);
    EXPECT_FALSE(Target::Find("Drawer"));
}

TEST_F(Launchpad, TheHubCentresAnAppBeforeItOpensIt) {
    Show(ZevrinFamilyAppsHubController::BuildScene);
    // A press on an app that is not in the middle just brings it there, so this round opens
    // neither a dialog nor an address and leaves item_2 centred.
    for (const char* item : {"item_1", "item_2"}) {
        Press(item);
        RunFor(1);
    }
    EXPECT_EQ(openDialogs(), 0);
    // Now item_2 is in the middle, so the press counts as opening it. The store is held back until
    // the year has been typed.
    Press("item_2");
    EXPECT_TRUE(Device::openedUrls().empty());
    Type("1985");
    RunFor(1);
    EXPECT_THAT(Device::openedUrls(), ElementsAre("https://store.example/?id=org.example.chess"));

    // The first press on item_0 centres it and the second opens it, which here leads into the
    // game. The wait before each press lets the last movement end.
    for (const char* item : {"item_1", "item_0", "item_0"}) {
        RunFor(1);
        Press(item);
    }
    WaitForGame();
}

// As tumo-drive opens them by name, for a look.
TEST_F(Launchpad, BothShowcasesOpenWithoutTheFramework) {
    // StartApp alone does not launch the family framework, so the showcases have to build
    // themselves without its manager.
    StartApp();
    const std::pair<const char*, const char*> scenes[] = {{FamilyScenes::launchpad, "Card"},
                                                          {FamilyScenes::appsHub, "item_0"}};
    for (const auto& [scene, app] : scenes) {
        OpenScene(scene);
        RunFor(1);
        EXPECT_FALSE(ZevrinFamilyManager::Instance);
        EXPECT_TRUE(Target::Find(app)) << scene;
    }
}

TEST_F(Launchpad, ItsButtonShowsOnlyBeyondTheThreshold) {
    Start();
    Play();
    // The threshold is 3 and has to be exceeded: no button at 3 sessions, one at 4. The scene is
    // built anew for each count, and the button of the last round is the one pressed below.
    for (const int sessions : {3, 4}) {
        session().sessionCount = sessions;
        OpenScene([] {
            Resources::LoadTemplate(ZevrinFamilyAppsHubButton::templatePath)
                .Instantiate(CreateCanvas("Page")->sceneObject());
        });
        EXPECT_EQ(static_cast<bool>(Target::Find("Planet")), sessions == 4);
    }
    Press("Planet");
    WaitFor("Card");
}

}  // namespace
