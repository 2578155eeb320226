/*
 * Checks the map of houses, the presents and furniture inside them, and what of it is saved. Tests
 * go in through OpenMap or EnterDorasHouse, which write a known purse and house record into the
 * child before the scene opens. From there they tap, drag or carry things and read the live House,
 * the child's record or the saved profile. Several waits are chosen to fall just before and just
 * after something is due. Restarting or reopening a scene separates what was saved from what was
 * only on screen.
 */
#include "game/flow/map/house_button.h"
#include "game/flow/map/map_supervisor.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/suspension/suspension_manager.h"
#include "game/level/verozero/verozero.h"
#include "game/rewards/flights/coin.h"
#include "game/rewards/furniture/furniture.h"
#include "game/rewards/furniture/furniture_collection.h"
#include "game/rewards/houses/house.h"
#include "game/rewards/houses/house_life.h"
#include "game/rewards/houses/house_scene.h"
#include "game/rewards/hud/back_button_look.h"
#include "game/rewards/hud/progress_bar_manager.h"
#include "game/rewards/presents/present.h"
#include "platform/core/enum_names.h"
#include "platform/core/time.h"
#include "platform/physics/body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/storage/json.h"
#include "platform/ui/graphics/ui_particles.h"
#include "tests/game/rewards/rewards_test.h"
#include "tests/harness/robot/robot.h"

namespace {

using enum HouseButton::HouseState;

// The helpers start from an empty record of houses and set the coins themselves, so a test depends
// on nothing but the arguments it passes.
class HousesTest : public RewardsTest {
protected:
    // A button is found by the name of the scene that it leads to, as "DoraHouse".
    static Ref<HouseButton> OnMap(const char* name) {
        return Target::Find(name)->Get<HouseButton>();
    }
    static Ref<Furniture> Piece(const char* name) { return Target::Find(name)->Get<Furniture>(); }

    void OpenMap(int stars, int coins, bool getsRewardCards = false) {
        StartChild(Language::US_English, {.stars = stars, .getsRewardCards = getsRewardCards});
        // The houses and coins are written before the scene opens, because the map is built from
        // them.
        Child().houses = {};
        Child().game.goldCoins = coins;
        OpenScene("MapScene");
        ASSERT_TRUE(RunUntil(MapSupervisor::isMapReady));
    }
    // The given progress replaces only the record of this one house. The two seconds at the end
    // let the house settle before the test acts.
    void EnterDorasHouse(int coins, const HouseProgress& progress = {},
                         Language language = Language::US_English) {
        StartChild(language, {.stars = 10});
        Child().houses = {};
        Child().houses.dora = progress;
        Child().game.goldCoins = coins;
        OpenScene("DoraHouse");
        RunFor(2);
    }
    /// Holds the finger on a point of the world, however the camera moves.
    void Carry(const Ref<SceneObject>& thing, Vec2 to) {
        // The finger goes down where the thing is at that moment, and two frames pass so that the
        // grip takes hold before any movement.
        FingerDown(Target::AtWorldPoint(thing->position2D()));
        RunFrames(2);
        for (int frame = 0; frame < 150; frame++) {
            // The finger leads the thing by at most two units. With ten units to go it points two
            // ahead; over the last two it points at the goal itself. The thing is thus drawn along
            // and not asked to jump.
            FingerMove(Target::AtWorldPoint(thing->position2D() +
                                            Math::ClampLength(to - thing->position2D(), 2)));
            RunFrames();
        }
        FingerUp();
        RunFor(1.5);
    }
};

TEST_F(HousesTest, HousesAreUnwrappedInTurnAndEntered) {
    OpenMap(12, 0);
    EXPECT_EQ(OnMap("DoraHouse")->state(), WRAPPED_NO_LOCK);
    EXPECT_EQ(OnMap("ZadeHouse")->state(), LOCKED);
    // A house further on is not on the map at all yet, unlike the locked one.
    EXPECT_FALSE(Target::Find("ZevoHouse"));
    Tap("DoraHouse");
    RunFor(1.3);
    // At 1.3 seconds after the tap the next house has shrunk to nothing, and half a second later
    // it is growing back in its new form.
    EXPECT_EQ(OnMap("ZadeHouse")->sceneObject()->localScale().x, 0);
    RunFor(0.5);
    EXPECT_GT(OnMap("ZadeHouse")->sceneObject()->localScale().x, 0.5f);
    // Tapping a house that is still locked must not unwrap it or move the turn on to the next.
    Tap("ZadeHouse");
    EXPECT_EQ(OnMap("ZadeHouse")->state(), WRAPPED_AND_LOCKED);
    EXPECT_EQ(OnMap("VuroHouse")->state(), LOCKED);
    // The saved profile is read, so the unwrapping is recorded at once and not only on leaving the
    // map.
    EXPECT_EQ(SaveManager::ReadProfile("auto")->achievements.trackables.UnwrapHouses.Get(), 1);

    // The first tap on an unwrapped house brings out its one pawn, and the second goes in. Nobody
    // was taken along, so there is no guest.
    Tap("DoraHouse");
    RunFor(0.5);
    EXPECT_TRUE(Target::Find("Pawns")->childCount() == 1);
    Tap("DoraHouse");
    ASSERT_TRUE(RunUntil([] { return Scenes::active()->name == "DoraHouse"; }, 3));
    EXPECT_FALSE(House::instance->guest);
}

TEST_F(HousesTest, TheUnwrappingPuffRunsWhileTheGameStandsStill) {
    OpenMap(12, 0);
    // With game time stopped, smoke that followed it would never move or clear.
    Time::SetTimeScale(0);
    Tap("DoraHouse");
    RunFrames(3);
    const auto puff = OnMap("DoraHouse")->smokePuff;
    EXPECT_GT(puff->particleCount(), 0);
    RunFor(1.2);
    EXPECT_EQ(puff->particleCount(), 0) << "Its smoke has cleared";
    // The scale is global, so it is set back for whatever runs next.
    Time::SetTimeScale(1);
}

TEST_F(HousesTest, CoinsForOnePresentBuyOnlyOne) {
    // The present costs 60, which leaves 10 in the save further down.
    EnterDorasHouse(70);
    Tap("Bed Present/Touch");
    EXPECT_EQ(SceneObject::FindAll<Coin>().size(), 1u);
    // The coins of the first present are still in flight, and yet the second tap is refused: the
    // money counts as spent from the tap, not from the landing.
    Tap("Pot Present/Touch");
    EXPECT_EQ(Heard("presentrefused"), 1);
    RunFor(0.25);
    // The coins set out one after another, so a second one is under way a quarter of a second
    // later.
    EXPECT_EQ(SceneObject::FindAll<Coin>().size(), 2u);
    RunFor(4);
    ASSERT_EQ(House::instance->furniture.size(), 1u);
    EXPECT_TRUE(Piece("Bed")->lightbeams->isEnabled());
    EXPECT_EQ(SaveManager::ReadProfile("auto")->game.goldCoins, 10);
    Tap("Pot Present/Touch");
    EXPECT_EQ(Heard("presentrefused"), 2);

    // Suspending and resuming must not set loose a piece that is still wrapped. The pot makes no
    // sound of being thrown, and its body stays kinematic.
    SuspensionManager::SuspendAll();
    SuspensionManager::UnsuspendAll();
    EXPECT_EQ(Heard("furniture_throw"), 0);
    EXPECT_TRUE(Piece("Pot")->rigidBody2D->isKinematic());
}

TEST_F(HousesTest, EachLanguageHasItsShoppingOrderAndTheNarratorItsNextPrice) {
    struct Case {
        Language language;
        int bought;
        // These presents must stand in the house, while notWrapped must not. A nextPrice of -1
        // means that nothing is left to buy.
        std::vector<const char*> wrapped;
        const char* notWrapped;
        int nextPrice;
    };
    for (const auto& [language, bought, wrapped, notWrapped, nextPrice] : {
             Case{Language::US_English, 0, {"Bed", "Pot"}, "Spade", 60},
             Case{Language::US_English, 1, {"Pot", "Spade"}, "Bed", 60},
             Case{Language::Italian, 0, {"Pot", "Spade"}, "Bed", 60},
             Case{Language::Italian, 1, {"Spade", "Bed"}, "Pot", 30},
             Case{Language::Italian, 8, {}, "Bed", -1},
         }) {
        SCOPED_TRACE(fmt::format("{} after {}", EnumName(language), bought));
        // The count and the owned pieces have to agree, so as many pieces are taken from the front
        // of the list as the count says.
        HouseProgress progress{.boughtFurnitureCount = bought};
        const auto list =
            FurnitureCollection::instance().GetShoppingList(ActorIndex::dora, language);
        for (int i = 0; i < bought; i++)
            progress.ownedFurniture.push_back({.prefabUniqueId = list.at(i)->uniqueID});
        EnterDorasHouse(0, progress, language);
        for (const char* piece : wrapped)
            EXPECT_TRUE(Target::Find(fmt::format("{} Present", piece))) << piece;
        EXPECT_FALSE(Target::Find(fmt::format("{} Present", notWrapped)));
        EXPECT_EQ(HouseSentenceManager::GetNextPresentPrice(*House::instance), nextPrice);
    }
}

TEST_F(HousesTest, AHouseIsFullOnlyWithItsLastPresent) {
    // The list holds eight pieces, so with six bought the two presents in the house are the last.
    // The coins are enough for both.
    EnterDorasHouse(500, {.boughtFurnitureCount = 6});
    for (const char* present : {"Bed Present/Touch", "Pot Present/Touch"}) {
        EXPECT_FALSE(Child().achievements.actions.AllFurniture.dora.Get());
        Tap(present);
        RunFor(4);
    }
    EXPECT_TRUE(Child().achievements.actions.AllFurniture.dora.Get());
    // Filling one house sets the flag of its own owner and leaves the general one alone.
    EXPECT_FALSE(Child().achievements.actions.AllFurniture.any.Get());
    // The message belongs to entering a house that is already full, which is why it is absent here
    // and appears on the second entry.
    EXPECT_FALSE(Logged("No more presents can be gotten in this house!"));

    EnterDorasHouse(500, {.boughtFurnitureCount = 8});
    EXPECT_FALSE(Target::Find("Bed Present"));
    EXPECT_TRUE(Logged("No more presents can be gotten in this house!"));
}

TEST_F(HousesTest, FurnitureSpeaksHangsAndKeepsItsPlace) {
    // A piece that is no longer known is reported and passed over, and the other two must still be
    // placed.
    ExpectError("Unknown furniture: Throne");
    EnterDorasHouse(0, {.ownedFurniture = {{"Throne", {}, 1},
                                           {"Chair", {-1, 1.5f, 0}, 1},
                                           {"PictureDovo", {-6, 1.3f, 0}, 1}}});
    Carry(Piece("PictureDovo")->sceneObject(), {2, 6.5f});
    // A picture stays at the height where it is let go, unlike the chair.
    EXPECT_NEAR(Piece("PictureDovo")->sceneObject()->position().y, 6.5f, 0.3f);
    Carry(Piece("Chair")->sceneObject(), {-6, 2});
    EXPECT_EQ(Heard("chair"), 1);
    EXPECT_EQ(Heard("sit"), 0);
    // The owner is let go above the chair and drops onto it, which is what makes the word heard.
    // Carrying the chair alone said only its name.
    Carry(House::instance->houseOwner->sceneObject(), {-6, 4});
    EXPECT_GE(Heard("sit"), 1);

    // The place is noted before leaving, since the restart below builds new objects from the save.
    const Vec2 chair = Piece("Chair")->sceneObject()->position2D();
    Tap("Back Button");
    ASSERT_TRUE(RunUntil(MapSupervisor::isMapReady));
    RestartIn("DoraHouse");
    EXPECT_LT(glm::distance(Piece("Chair")->sceneObject()->position2D(), chair), 0.1f);
    EXPECT_EQ(Piece("Chair")->orientation(), -1);
    EXPECT_NEAR(Piece("PictureDovo")->sceneObject()->position().y, 6.5f, 0.3f);
}

TEST_F(HousesTest, AGuestIsPhotographedOnce) {
    OpenMap(20, 0);
    for (const char* house : {"DoraHouse", "ZadeHouse"}) {
        // Both houses have to be unwrapped first, in turn, so that each tap is given time to
        // finish.
        Tap(house);
        RunFor(3.2);
    }
    for (const bool isFirstVisit : {true, false}) {
        Tap("DoraHouse");
        RunFor(0.5);
        // Dragging the pawn from one house onto another takes its owner there as a guest.
        Drag(Target::Find("Pawns")->child(0), "ZadeHouse");
        // No house exists while the scene changes, so the instance is tested before its guest.
        ASSERT_TRUE(RunUntil([] { return House::instance && House::instance->guest; }, 3));
        RunFor(5);
        // The house is empty on the first visit. On the second, the picture from the first already
        // hangs there.
        EXPECT_EQ(House::instance->furniture.empty(), isFirstVisit);
        // The owner is first carried well away and then let go three units above the guest, so the
        // meeting starts from a distance on both visits.
        Carry(House::instance->houseOwner->sceneObject(), {-11, 6});
        Carry(House::instance->houseOwner->sceneObject(),
              House::instance->guest->sceneObject()->position2D() + Vec2(0, 3));
        RunFor(2);
        ASSERT_EQ(House::instance->furniture.size(), 1u) << Robot(*this).Describe();
        EXPECT_EQ(House::instance->furniture[0]->info.uniqueID, "PictureDora");
        // The count runs over both visits, so the second one must not take another photograph.
        EXPECT_EQ(Heard("takefriendshipphoto"), 1);
        Tap("Back Button");
        ASSERT_TRUE(RunUntil(MapSupervisor::isMapReady));
    }
}

TEST_F(HousesTest, TheSeasonsPresentIsFreeAndComesOnce) {
    // The season is set before the house is entered, so the test does not depend on the calendar.
    Globals::currentBuildVariation()->seasonOverride = Season::Winter;
    EnterDorasHouse(0, {.boughtFurnitureCount = 3});
    // With the two seconds spent on entering, this makes 4.8. The present is not there yet, and
    // one second later it is.
    RunFor(2.8);
    EXPECT_FALSE(Target::Find("Snowman Present"));
    RunFor(1);
    EXPECT_TRUE(Logged("seasonalPresentsInScene[i].id: Snowman already opened: False"));
    Tap("Snowman Present/Touch");
    RunFor(1);
    EXPECT_TRUE(Logged("Snowman added to save!"));
    EXPECT_EQ(House::instance->furniture.size(), 1u);
    EXPECT_EQ(Child().game.goldCoins, 0);
    // The seasonal piece is added to the furniture without counting as bought from the list, so
    // the shopping order does not move on.
    EXPECT_EQ(Child().houses.dora.GetBoughtFromListCount(), 3);
    OpenScene("DoraHouse");
    // Seven seconds is longer than the present needed the first time, so its absence means that it
    // will not come again.
    RunFor(7);
    EXPECT_FALSE(Target::Find("Snowman Present"));
}

// The card table shows its back button too, but points it out only as its cards are seen.
TEST_F(HousesTest, TheBackButtonIsPointedOutToAChildIdleInAHouseAndNotAtTheTable) {
    for (const bool inHouse : {true, false}) {
        SCOPED_TRACE(inHouse);
        if (inHouse) {
            EnterDorasHouse(0);
        } else {
            StartApp();
            StartChild();
            OpenScene("Achievement Table");
            RunFor(2);
        }
        const auto ring =
            ProgressBarManager::instance->backBtn->Get<BackButtonTouchHelper>()->touchHelper;
        // The ring is still off after 25 idle seconds and shows by 35, but only in the house. At
        // the table the same wait brings nothing.
        RunFor(25);
        EXPECT_FALSE(ring->activeSelf());
        RunFor(10);
        EXPECT_EQ(ring->activeSelf(), inHouse);
    }
}

TEST_F(HousesTest, EveryHouseOpensAndEveryPieceIsDrawnAndNamed) {
    StartChild(Language::Norwegian);
    for (const HousePlan& plan : HousePlan::all()) {
        OpenScene(plan.sceneName);
        RunFor(3);
        // A house entered for the first time offers two presents.
        EXPECT_EQ(SceneObject::FindAll<Present>().size(), 2u) << plan.sceneName;
        // Each owner needs a picture among the furniture, since that is what a visit as a guest
        // leaves behind.
        EXPECT_TRUE(FurnitureCollection::instance().FindPictureOf(plan.verozeroKey));
    }
    // Every piece is built once, shown in a house or not, and the id tells which one failed.
    for (const FurnitureInfo& info : FurnitureCollection::instance().items)
        EXPECT_NO_THROW(info.Instantiate({}, {})) << info.uniqueID;
}

TEST_F(HousesTest, TheOldestRecordHasWholeOrFractionalPositions) {
    // The old keys are flat names with a dot in them, not nested objects. One value is written as
    // a whole number and the other as a fraction, and both must be read as positions.
    const auto state = ReadJson<HouseItemInfo>(R"({"position.x": 3, "position.y": 1.5})")
                           .ConvertToFurnitureState();
    EXPECT_EQ(state.xPos, 3);
    EXPECT_EQ(state.yPos, 1.5f);
}

TEST_F(HousesTest, AThoroughRobotFurnishesAHousePastItsCards) {
    OpenMap(12, 200, true);
    const auto robot = std::make_shared<Robot>(*this);
    robot->thorough = true;
    // Three pieces must be bought and the map must be ready again, so the robot has to find its
    // way out of the house as well, with reward cards turned on.
    EXPECT_TRUE(robot->PlayUntil(
        [] { return Child().houses.dora.boughtFurnitureCount >= 3 && MapSupervisor::isMapReady(); },
        120))
        << robot->Describe();
}

}  // namespace
