/*
 * Plays short levels and watches the interface around them: coins on their way to the counter, the
 * tally after a win, the level's camera and art behind that screen, the back button and an
 * announced guest. Coins are counted when they land and not when they are paid, so the tests run
 * the clock or wait for a state before they compare numbers. The tally test also reads the saved
 * file, because what is shown and what is saved can differ.
 */
#include <gmock/gmock.h>

#include "game/flow/game_master.h"
#include "game/flow/interface/back_button.h"
#include "game/flow/interface/mission_complete_screen.h"
#include "game/flow/interface/shared_interface.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/suspension/suspension_manager.h"
#include "game/level/progress/score_manager.h"
#include "game/obstacles/coin_prize.h"
#include "game/rewards/flights/coin.h"
#include "game/rewards/flights/coin_award_ui.h"
#include "game/rewards/hud/progress_slider.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_data.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/graphics/label.h"
#include "tests/game/level/level_test.h"
#include "tests/harness/child.h"

namespace {

// Something for the back button to close before it leaves the level. The first call shuts it and
// returns true, and later calls return false because there is nothing left to close.
struct FakeLock final : Behaviour, IClosedByBack {
    bool isOpen = true;
    bool CloseByBack() override { return std::exchange(isOpen, false); }
};

class InterfaceTest : public LevelTest {
protected:
    static int ShownCoins() { return ScoreManager::instance->GetPercivedAmountOfCoins(); }
    void Collect(int coins) { PayCoins(Who("o")->sceneObject()->position(), coins); }
};

TEST_F(InterfaceTest, CoinsAreCountedAsTheyArriveAndWaitWhileTheGameIsSuspended) {
    Play({"dog"});
    Collect(5);
    RunFor(0.7);
    // No coin has landed yet. Three seconds would be ample for all five, so a count of 0 shows
    // that the flights stand still, and the two that land 0.6 seconds after the end show that they
    // go on from where they were.
    SuspensionManager::Suspend();
    RunFor(3);
    EXPECT_EQ(ShownCoins(), 0);
    SuspensionManager::Unsuspend();
    RunFor(0.6);
    EXPECT_EQ(ShownCoins(), 2);
    RunFor(1);
    EXPECT_EQ(Target::Find("Coin Counter")->GetInChildren<Label>()->text(), "5");
    EXPECT_EQ(CoinAwardUI::instance->sceneObject()->childCount(), 0);

    int arrived = 0;
    CoinAwardUI::instance->SpawnWalletToWorldCoins({9, -20, 0}, 130);
    CoinAwardUI::instance->SpawnGoldsackToWorldPosition({9, -20, 0}, 2, [&] { arrived++; });
    RunFor(4);
    // Paying out more than the wallet holds takes the shown count below zero, here to -125, and
    // does not stop it at 0.
    EXPECT_EQ(ShownCoins(), 5 - 130);
    EXPECT_EQ(arrived, 2);
    EXPECT_FALSE(SceneObject::FindAny<Coin>());
}

TEST_F(InterfaceTest, AWinCountsTheCoinsAndThenTheBarIntoTheSackAndSavesThem) {
    struct Case {
        float eaten;
        int flown, saved;
    };
    // The tally ends at 61 + flown, from 57 coins owned and 4 collected, while the profile gets 61
    // + saved. With the bar at 0.75 the screen shows 67 and the file holds 69.
    for (const Case one : {Case{1, 10, 10}, {0.75f, 6, 8}, {0.25f, 2, 2}, {0, 1, 0}}) {
        SCOPED_TRACE(one.eaten);
        StartApp();
        StartChild()->game.goldCoins = 57;
        Play({"dog"});
        Eat("dog", Who("o"));
        Collect(4);
        RunFor(3);
        // Every segment is set by hand, so the bar's value does not depend on how the level went.
        for (const auto& segment : SceneObject::FindAll<ProgressSlider>())
            segment->slider->SetValue(one.eaten);
        UIManager::Instance->ShowMissionCompleteScreen();

        ASSERT_TRUE(RunUntil([] { return ShownCoins() == 3; }));
        const auto screen = MissionCompleteScreen::instance;
        // A sack holds 30 coins: 57 fill one and leave 27 in the next. At the end 61 fill two and
        // leave 1, to which the coins from the bar are added.
        EXPECT_EQ(screen->GetCoinsInSack(), 27);
        // The tally counts the coins that the child had, and then each one that lands.
        EXPECT_EQ(screen->goldSackCounter->text(), "57");
        const double firstCoin = Time::realTime();
        ASSERT_TRUE(RunUntil([] { return ShownCoins() == 0; }));
        // Three coins leave the counter in about 0.3 seconds, a tenth of a second for each.
        EXPECT_NEAR(Time::realTime() - firstCoin, 0.3, 0.06);
        ASSERT_TRUE(
            RunUntil([] { return SceneObject::FindAny<ProgressSlider>()->GetValue() == 0; }));
        if (one.eaten == 1) EXPECT_NEAR(Time::realTime() - firstCoin, 2.4, 0.15);

        ASSERT_TRUE(RunUntil([] { return !MissionCompleteScreen::isShowing(); }));
        EXPECT_EQ(screen->GetCoinsInSack(), 1 + one.flown);
        EXPECT_EQ(screen->goldSackCounter->text(), std::to_string(61 + one.flown));
        RunFor(1);
        EXPECT_EQ(SaveManager::ReadProfile("auto")->game.goldCoins, 61 + one.saved);
    }
}

TEST_F(InterfaceTest, TheLevelIsNotDrawnBehindTheMissionCompleteScreenAndItsArtMakesWay) {
    Play({"dog"});
    const Ref<Camera> level = Camera::main();
    ASSERT_TRUE(level);
    const LayerMask seen = level->cullingMask;
    // Drawing a picture brings the level's art onto the graphics card. Otherwise its absence later
    // on would prove nothing.
    Graphics::Capture();
    // The straw's, which nothing on the screen shares.
    const std::shared_ptr<Texture> art = Sprite("level/straw/start").texture();
    // The texture object is held here, so what can expire is only its copy on the card.
    ASSERT_FALSE(art->data().gpu.expired()) << "The straw is not on the graphics card";

    UIManager::Instance->ShowMissionCompleteScreen();
    ASSERT_TRUE(RunUntil([] { return MissionCompleteScreen::isShowing(); }));
    // The art need not go at once, so forty pictures are drawn to give the card's copy time to be
    // dropped.
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames(1);
        Graphics::Capture();
    }
    EXPECT_TRUE(art->data().gpu.expired()) << "The level's art stayed on the card";
    // The level is hidden through the camera's culling mask. The camera itself stays the main one,
    // and its mask has to be back once the screen closes.
    EXPECT_EQ(Camera::main(), level)
        << "The level's camera is off, and cannot be asked where things are";

    ASSERT_TRUE(RunUntil([] { return !MissionCompleteScreen::isShowing(); }));
    EXPECT_EQ(level->cullingMask, seen) << "The level's camera still sees nothing on the map";
}

TEST_F(InterfaceTest, BackClosesALockFirstAndKeptGoldGoesToNoOtherChild) {
    StartChild(Language::US_English, {.stars = 12})->game.goldCoins = 30;
    int quits = 0;
    Tamrion::Helpers::EventHelper::onLevelQuitPrematurely.Subscribe(AppLifetime(),
                                                                    [&] { quits++; });
    Play({"dog"});
    Collect(20);
    const auto lock = SceneObject::Create("Lock")->Add<FakeLock>();
    Tap("Back Button");
    RunFor(2);
    EXPECT_FALSE(lock->isOpen);
    EXPECT_EQ(quits, 0);

    // Escape does the same as the button. The lock now answers that it had nothing to close, so
    // this time the level is left.
    PressKey(KeyCode::Escape);
    RunFor(2);
    EXPECT_EQ(UIManager::Instance->currentLocation, Location::Map);
    EXPECT_EQ(quits, 1);
    // The 20 coins collected in the unfinished level are kept aside for this child, and starting
    // another child has to clear them.
    EXPECT_EQ(*ScoreManager::tempGold, 20);
    StartChild(Language::US_English, {.fileId = "sibling"});
    EXPECT_EQ(*ScoreManager::tempGold, 0);
}

TEST_F(InterfaceTest, AGuestArrivesInTheNextSceneOnly) {
    StartChild();
    std::vector<ActorIndex> guests;
    Tamrion::Helpers::EventHelper::onVisit.Subscribe(
        AppLifetime(), [&](ActorIndex one) { guests.push_back(one); });
    GameMaster::PrepareGuestForVisit(ActorIndex::zivu);
    OpenScene(BuildHudInterface);
    // The first of the two scenes uses the guest up, so opening the second must not announce the
    // guest again.
    OpenScene(BuildHudInterface);
    EXPECT_THAT(guests, testing::ElementsAre(ActorIndex::zivu));
}

}  // namespace
