/*
 * Takes a new child through the start of the game: picking a language, fetching a pack if need be,
 * the splash clip, the cage and the way to the map. IntroductionTest adds a backend with a pack
 * service, while the boot and escape tests use NewChildTest as it is. Several tests repeat their
 * steps for different screen shapes, languages or saves, with a trace that names the round that
 * failed. References to scene objects are held across changes of scene, as they turn false once
 * the object is gone.
 */
#include "game/flow/introduction/introduction.h"

#include <gmock/gmock.h>

#include "game/content/packs/asset_bundle_manager.h"
#include "game/flow/boot/splash_video_player.h"
#include "game/flow/escape/intro_control.h"
#include "game/flow/hints/helping_hand_manager.h"
#include "game/flow/map/map_manager.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/scenes/scene_id.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/verozero/verozero.h"
#include "game/obstacles/traps/cage_intro.h"
#include "game/rewards/cards/card.h"
#include "game/rewards/cards/reward_ui.h"
#include "game/save/profile.h"
#include "game/save/records/achievement_progression.h"
#include "game/save/save_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/enum_names.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/net/reachability.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"
#include "platform/storage/files.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/widgets/theme.h"
#include "tests/backend/backend.h"
#include "tests/backend/pack_service.h"
#include "tests/harness/child.h"
#include "tests/harness/level_start.h"
#include "tests/journeys/new_child.h"

namespace {

class IntroductionTest : public NewChildTest {
protected:
    void OpenIntroduction() { Scenes::Load("Introduction_3"); }

    /// Norwegian has to be fetched.
    void UseService() {
        service.OfferFolder(Resources::assetFolder() / "resources/AssetBundles");
        // The order counts: the settings that lead to the pack service have to be written before
        // the app starts, while the storage space and the build variation are changed in the app
        // that has just started.
        commandLine.configFile = temporaryFolder() / "settings.json";
        Files::Write(commandLine.configFile, service.settings());
        StartApp();
        Device::EditFacts().space = StorageSpace{1000, 1000};
        Globals::currentBuildVariation()->norwegianIncluded = false;
    }
    void Answer(const char* button) {
        ASSERT_TRUE(Shows(button));
        RunFor(1);
        Tap(button);
        RunFor(1);
    }

    Backend backend;
    // Has to stay below the backend, because members are initialised in the order in which they
    // are declared.
    PackService& service = backend.Add<PackService>();
};

TEST_F(IntroductionTest, GoingBackNeitherFailsOnTheFirstSlideNorMakesASecondSave) {
    int loads = 0;
    Tamrion::Helpers::EventHelper::onUpdateUserProperties.Subscribe(AppLifetime(),
                                                                    [&] { loads++; });
    OpenIntroduction();
    RunFor(1);
    // There is no slide before the first one, so this press must do nothing.
    PressKey(KeyCode::LeftArrow);
    PickLanguage("Norwegian");
    ASSERT_TRUE(Shows("Ready Slide"));
    const auto profile = SaveManager::currentProfile();
    // Counted after the profile has been made. Going back two slides and on again must neither add
    // to it nor make another profile.
    const int loadsBefore = loads;
    PressKey(KeyCode::LeftArrow);
    PressKey(KeyCode::LeftArrow);
    RunFor(2);
    PressPlay();
    EXPECT_EQ(SaveManager::currentProfile(), profile);
    EXPECT_EQ(profile->language, Language::Norwegian);
    EXPECT_EQ(loads, loadsBefore);
}

TEST_F(IntroductionTest, ConfirmWorksAgainAfterBeingOfflineAndAfterRefusingMobileData) {
    UseService();
    ExpectError("No internet connection!");
    Network::Simulate(Reachability::NotReachable);
    OpenIntroduction();
    PickLanguage("Norwegian");
    Answer("AlertButton1");

    // On mobile data Confirm asks first. The second button refuses and must leave Confirm usable,
    // and the first one agrees and starts the download.
    Network::Simulate(Reachability::CarrierData);
    Tap("Confirm");
    Answer("AlertButton2");
    EXPECT_FALSE(Target::Find("Download Slide"));
    Tap("Confirm");
    Answer("AlertButton1");
    PressPlay();
    EXPECT_TRUE(AssetBundleManager::DownloadedAssetBundleExsists(Language::Norwegian));
}

using BootTest = NewChildTest;

TEST_F(BootTest, EachChildIsSentOnAfterTheClipWhichPlaysOnce) {
    struct Case {
        bool isOutdated, hasPack, hasEscaped;
        SceneId next;
    };
    // The third child has both an outdated save and no pack, and goes to Migration: the save's
    // format is seen to before the pack.
    const Case cases[] = {{false, true, true, SceneId::Map},
                          {false, true, false, SceneId::EscapeScene},
                          {true, false, true, SceneId::Migration},
                          {false, false, true, SceneId::Download}};
    for (const Case& one : cases) {
        const int next = static_cast<int>(one.next);
        // An empty scene takes the place of the real one, so the test sees where the child is sent
        // without running what is there.
        Scenes::Remove(next);
        Scenes::Add(next, fmt::format("Scene {}", next), [] {});
        // The bool counts as 1 or 0, so an outdated profile is set back by one format and the
        // others keep theirs.
        StartChild(Language::US_English, {.hasEscapedCage = one.hasEscaped})->dataFormatInt -=
            one.isOutdated;
        Globals::currentBuildVariation()->us_englishIncluded = one.hasPack;

        OpenScene("BootScene");
        // The array's name stands for the address of its first element, so this is true in the
        // first round only. The clip then still plays after 4 seconds and the next scene has not
        // loaded. In later rounds the clip is not played again, and 0.2 seconds are enough.
        RunFor(&one == cases ? 4 : 0.2);
        EXPECT_EQ(!!Scenes::FindLoaded(next), &one != cases);
        EXPECT_TRUE(RunUntil([&] { return !!Scenes::FindLoaded(next); }, 60)) << next;
    }
    // Without this, a clip that was skipped for some other reason could go unnoticed.
    EXPECT_FALSE(Logged("The splash clip is skipped"));
}

TEST_F(BootTest, AClipThatIsMissingOrNoVideoDoesNotHoldTheGameUp) {
    for (const char* clip : {"Videos/Nothing", "Globals"}) {
        StartApp();
        StartChild(Language::US_English, {.hasEscapedCage = false});
        OpenScene("BootScene");
        // Replaced only now because the player is part of the scene. One name finds no file, and
        // the other finds something that is no video.
        SceneObject::FindAny<SplashVideoPlayer>()->clips = {clip};
        EXPECT_TRUE(Reaches("MainMenu_Escape")) << clip;
    }
}

TEST_F(IntroductionTest, TheTenLanguageNamesShareOneSizeAndFitTheirPlaces) {
    // Three shapes of the same height, from 4:3 through 16:9 to a very wide 21:9.
    for (const Vec2 size : {Vec2(960, 720), Vec2(1280, 720), Vec2(1680, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        StartApp();
        Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        OpenIntroduction();
        RunFor(2.5);
        std::vector<Ref<Label>> shown = SceneObject::FindAll<Label>();
        // Leaves only the labels whose object is called "Name", and the assertion below makes sure
        // that these are the ten languages.
        std::erase_if(shown,
                      [](const auto& label) { return label->sceneObject()->name != "Name"; });
        ASSERT_EQ(shown.size(), 10u);
        for (const auto& name : shown) {
            SCOPED_TRACE(name->text());
            EXPECT_FLOAT_EQ(name->fontSize(), shown.front()->fontSize());
            // One shared size could be had by shrinking all the names until the longest fits, so
            // this sets a limit to how small they may get.
            EXPECT_GE(name->fontSize(), 0.7f * Theme::textSize);
            // No line runs out of its place, which is as wide as the flags are apart.
            EXPECT_LE(name->block().bounds().width(), name->uiRect()->rect().width() + 0.5f);
            const Rect placed = Target(name).ScreenRect();
            // The rectangle is upright, so it lies on the screen if two opposite corners do.
            EXPECT_TRUE(Rect({}, size).Contains(placed.min) && Rect({}, size).Contains(placed.max));
        }
        QuitApp();
    }
}

using EscapeTest = NewChildTest;

TEST_F(EscapeTest, ANarrowScreenShowsAsMuchOfTheGladeAcrossAsAWideOne) {
    for (const auto [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
        SCOPED_TRACE(width);
        Screen::Resize(width, height);
        StartChild(Language::US_English, {.hasEscapedCage = false});
        OpenScene("MainMenu_Escape");
        RunFor(0.5);
        const auto camera = Camera::main();
        // An orthographic size is half the height of the view, so the width is twice the size
        // times the aspect, here 26.67. At 16:9 that takes a size of 7.5, and at 4:3 a size of 10,
        // since 2 * 10 * 4 / 3 is 26.67 too.
        EXPECT_NEAR(2 * camera->orthographicSize * camera->aspect(), 2 * 7.5f * 16 / 9, 0.01f);
    }
    Screen::Resize(1280, 720);
}

// The view of a narrow screen reaches higher up than that of a wide one.
TEST_F(EscapeTest, TheCageHangsFromARopeThatRunsOnPastTheTopOfTheScreen) {
    for (const auto [width, height] : {std::pair{1024, 768}, {1280, 720}, {1680, 720}}) {
        SCOPED_TRACE(width);
        Screen::Resize(width, height);
        StartChild(Language::US_English, {.hasEscapedCage = false});
        OpenScene("MainMenu_Escape");
        RunFor(0.5);
        // Finds the highest edge of all the sprites under the cage's object. Beginning at minus
        // infinity lets the first sprite set it, and makes the check fail if there are none.
        float top = -std::numeric_limits<float>::infinity();
        for (const auto& part :
             SceneObject::FindAny<CageIntro>()->sceneObject()->GetAllInChildren<SpriteRenderer>())
            top = std::max(top, part->bounds().max.y);
        EXPECT_GT(top, Camera::main()->visibleRect().max.y + 0.2f);
    }
    Screen::Resize(1280, 720);
}

TEST_F(EscapeTest, TheHandHelpsTheMusicFollowsTheFingerAndBothLeaveWithTheScene) {
    StartChild(Language::Norwegian, {.hasEscapedCage = false});
    OpenScene("MainMenu_Escape");
    const auto control = SceneObject::FindAny<IntroControl>();
    const auto hand = Tumo::Obsolete::HelpingHand::HelpingHandManager::instance->hh;
    const auto volume = [&](IntroControl::Layer layer) {
        return control->sources[layer]->volume();
    };
    RunFor(4);
    // The hand gives the child time to find the lock alone: it is still hidden after 4 seconds,
    // and is within 10 pixels of the lock before 4 more have passed.
    EXPECT_FALSE(hand->isShowing());
    const Vec2 lock = Target("CageLock").ScreenPoint();
    EXPECT_TRUE(
        RunUntil([&] { return glm::distance(hand->sceneObject()->position2D(), lock) < 10; }, 4));
    EXPECT_EQ(volume(IntroControl::Strings), 0);

    Tap("Cage");
    RunFor(2);
    EXPECT_FLOAT_EQ(volume(IntroControl::Strings), 0.15f);
    // Read from the file while the scene is still open, so the escape has to be saved as the cage
    // opens and not on reaching the map.
    const auto saved = SaveManager::ReadProfile("auto");
    EXPECT_TRUE(saved->game.hasEscapedCage);
    EXPECT_TRUE(saved->achievements.actions.EscapedCage.Get());
    // Holding the Verozero brings the harp up to full volume and silences the strings.
    FingerDown("Caged Verozero");
    RunFor(0.3);
    EXPECT_EQ(volume(IntroControl::Harp), 1);
    EXPECT_EQ(volume(IntroControl::Strings), 0);
    FingerMove("Straw");
    // The finger has not been lifted, so reaching the straw is enough to leave.
    ASSERT_TRUE(Reaches(Location::Map));
    RunFor(1.1);
    // The scene's objects go a little after the map is there, hence the wait. The reference then
    // turns false.
    EXPECT_FALSE(control);
}

// A Verozero who can fly falls out of the opened cage before it flies, however few pictures a
// second the device shows: it lands where a child looks for it, not hovering where the cage was.
TEST_F(EscapeTest, OnASlowDeviceTheFreedVerozeroStillFallsClearOfTheCage) {
    Launch();
    PickLanguage("US_English");
    PressPlay();
    const auto cage = SceneObject::FindAny<CageIntro>();
    // The case only means something for one who can fly, since any other would fall in any event.
    ASSERT_TRUE(cage->verozeroToTrap->dragablePawn->canFly);
    const float cageBottom = cage->Get<BoxCollider>()->bounds().min.y;
    RunFor(2.5);
    Tap("Cage");
    // One picture a second while the doors open, as on a tablet that is busy with something else.
    RunFrames(12, 1.0);
    // Reward cards may cover the scene. Each is left up until it has stopped ignoring taps, and
    // then a tap away from the cage dismisses it.
    for (int tap = 0; tap < 2 && RewardUI::isShowing(); tap++) {
        RunFor(RewardUIAnimation::deafSeconds);
        Tap({0.5f, 0.3f});
    }
    RunFor(1);
    ASSERT_FALSE(RewardUI::isShowing());
    EXPECT_LT(cage->verozeroToTrap->sceneObject()->position2D().y, cageBottom);
    EXPECT_TRUE(cage->verozeroToTrap->dragablePawn->canFly);
    Drag("Caged Verozero", "Straw", 1);
    EXPECT_TRUE(Reaches(Location::Map));
}

// A busy device's frames are longer than game time counts one, so the game's clock falls behind the
// real one while the curtain closes on the title screen or a level: the map takes their place only
// behind the shut curtain, and shows the island whole as it opens and after. Leaving the map, the
// picture goes once the curtain has all but covered it.
TEST_F(EscapeTest, OnABusyDeviceTheMapShowsItsIslandWhenTheCurtainOpens) {
    const auto leave = [&](const char* from) {
        // Made a string_view so that the text is compared and not the two pointers.
        if (from == std::string_view("title screen")) {
            Launch();
            PickLanguage("UK_English");
            PressPlay();
            RunFor(2.5);
            Tap("Cage");
            // Waits up to 3 seconds for a card each time and stops as soon as none comes, so it
            // works for no card, one or two.
            for (int tap = 0; tap < 2 && RunUntil(RewardUI::isShowing, 3); tap++) {
                RunFor(RewardUIAnimation::deafSeconds);
                Tap({0.5f, 0.3f});
            }
            RunFor(1);
            Drag("Caged Verozero", "Straw", 1);
        } else {
            StartLevel(*this, "First Bite", MissionWith());
            UIManager::Instance->ShowMapButtonPressed();
        }
    };
    for (const char* from : {"title screen", "level"}) {
        SCOPED_TRACE(from);
        StartApp();
        // Of the curtain, as the map takes the place of what it covers.
        float cutoffAtMap = 2;
        Object listener;
        // Read as the map takes over, because the curtain is opening again by the time the test
        // looks. The value begins at 2, so a map that never announced itself fails the check
        // below, where 0 or less means shut.
        UIManager::On_ShowMap.Subscribe(&listener, [&] {
            cutoffAtMap = TransitionManager::instance->Get<Graphic>()->material.floats["_Cutoff"];
        });
        leave(from);
        // Four pictures a second, while the curtain closes and opens.
        RunFrames(20, 0.25);
        ASSERT_TRUE(Reaches(Location::Map));
        RunFor(3);
        EXPECT_LE(cutoffAtMap, 0);
        const auto picture = MapManager::instance->mapImageObject;
        // The picture has to exist, be shown and not be marked for removal, since an object that
        // is about to go can still look present for a moment.
        EXPECT_TRUE(picture && picture->activeInHierarchy() && !picture->isDoomed());
        EXPECT_TRUE(Target::Find("Beach"));
        EXPECT_TRUE(Target::Find("Forest"));
        // Leaving the map, the picture goes once the curtain has all but covered it.
        TransitionManager::instance->Close(1);
        // The curtain takes one second to close. At 0.9 the picture must still be there, as part
        // of it could be seen, and a tenth of a second later it must be gone.
        RunFor(0.9);
        EXPECT_TRUE(picture);
        RunFor(0.1);
        EXPECT_FALSE(picture);
    }
}

}  // namespace

TEST_F(EscapeTest, TheFirstCardShowsTheVerozeroWhomTheCageHeld) {
    for (const Language language : {Language::US_English, Language::Norwegian}) {
        SCOPED_TRACE(EnumName(language));
        StartChild(language, {.hasEscapedCage = false, .getsRewardCards = true});
        OpenScene("MainMenu_Escape");
        RunFor(2.5);
        // Noted before the cage is opened, so that the card can be compared with the one who was
        // inside.
        const std::string caged = SceneObject::FindAny<CageIntro>()->verozeroToTrap->verozeroKey;
        Tap("Cage");
        ASSERT_TRUE(RunUntil([] { return RewardUI::isShowing(); }, 5));
        const auto card = RewardUI::instance->animation->card;
        // The card can be up before its picture has been set, so the comparison waits for the
        // picture.
        ASSERT_TRUE(RunUntil([&] { return !!card->picture->sprite(); }, 5));
        const Sprite freed = Sprite::Find("Acards/cards/cages-1-" + caged);
        // If no art goes by this name, the test stops here, and the fault is not taken for a card
        // that shows the wrong Verozero.
        ASSERT_TRUE(freed);
        EXPECT_EQ(card->picture->sprite(), freed);
    }
}
