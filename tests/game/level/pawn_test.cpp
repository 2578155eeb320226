/*
 * Drags Verozeros about with fingers and checks how they move, fall, hover, swim and draw the
 * camera. Most tests begin with Play and then use Carry, which also makes the Verozero current and
 * lets the camera settle, before a finger goes down. Positions are world units with y upwards, so
 * a fall is a drop in y.
 */
#include "game/foundation/suspension/suspension_manager.h"
#include "game/level/builder/level_builder.h"
#include "game/level/hud/verozero_pool_ui.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/camera/camera_controller.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "tests/game/level/level_test.h"
#include "tests/harness/child.h"

using testing::ElementsAre;

class PawnTest : public LevelTest {
protected:
    /// How far it falls in the second after it has been lifted and let go.
    float DropOf(const Ref<Verozero>& verozero) {
        // The height is read after Lead has let go and run its last frames, so the start of the
        // fall is not counted. The result is positive for a fall and near 0 for one that hovers.
        // EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that returns a value.
        Carry(verozero, {46, -12.5f});
        const Vec2 high{46, -8};
        EXPECT_TRUE(Lead(
            verozero, [&] { return high; },
            [&] { return glm::distance(At(verozero), high) < 0.2f; }));
        const float from = At(verozero).y;
        RunFor(1);
        return from - At(verozero).y;
    }
};

TEST_F(PawnTest, ChasesTheFingerThatHoldsItAndNoOther) {
    Play({"dog"});
    const auto dora = Who("o");
    const auto body = dora->dragablePawn->mainRigidbody();
    const Vec2 start = At(dora);
    FingerDown(Target::AtWorldPoint(start));
    RunFrames(3);
    EXPECT_LT(glm::distance(At(dora), start), 0.1f);

    FingerDown(Target::AtWorldPoint(start), 1);
    RunFrames();
    // The second finger lands on the same spot but pulls left, while the first pulls up. An upward
    // speed near 30 with almost none sideways shows that the first alone is followed.
    FingerMove(Target::AtWorldPoint(start + Vec2(-4, 0)), 1);
    FingerMove(Target::AtWorldPoint(start + Vec2(0, 3)));
    ASSERT_TRUE(RunUntil([&] { return body->velocity().y > 5; }, 0.1));
    EXPECT_NEAR(body->velocity().y, 30, 2);
    EXPECT_NEAR(body->velocity().x, 0, 0.5f);

    FingerMove({0.75f, 0.01f});
    float fastest = 0;
    for (int frame = 0; frame < 240; frame++) {
        RunFrames();
        // The finger is now much further off than the 3 units that gave a speed of 30, yet the
        // speed must top out at about 49.
        fastest = glm::max(fastest, glm::length(body->velocity()));
        if (frame == 20) FingerMove({0.5f, 0.01f});
    }
    EXPECT_NEAR(fastest, 49, 1);
    EXPECT_FLOAT_EQ(At(dora).y, -2);
    EXPECT_NEAR(At(CameraController::current()).y, -7.5f, 0.1f);
}

TEST_F(PawnTest, AWalkerFallsAndAFlyerHoversUnlessTheControlsAreSimple) {
    Play({"dog", "pig"});
    EXPECT_LT(DropOf(Who("i")), 0.1f);
    // Clears the spot at x = 46, where DropOf lifts the next one.
    Carry(Who("i"), {9, -15});
    EXPECT_GT(DropOf(Who("o")), 3);

    SaveManager::currentProfile()->help.simpleControls = true;
    Play({"dog"});
    EXPECT_LT(DropOf(Who("o")), 0.1f);
}

TEST_F(PawnTest, SuspensionTakesItFromTheFingerAndHoldsItInTheAir) {
    Play({"dog"});
    const auto dora = Who("o");
    FingerDown(Target::AtWorldPoint(At(dora)));
    RunFrames();
    FingerMove(Target::AtWorldPoint(At(dora) + Vec2(0, 3)));
    RunFor(0.3);
    SuspensionManager::Suspend();
    const Vec2 held = At(dora);
    RunFor(1);
    EXPECT_EQ(At(dora), held);
    SuspensionManager::Unsuspend();
    RunFor(1);
    // The finger was not lifted at any point, so falling more than 2 units shows that the
    // suspension broke its hold for good.
    EXPECT_LT(At(dora).y, held.y - 2);
}

TEST_F(PawnTest, OnlyASwimmerCanBeDraggedUnderWaterAndTheOtherIsRescued) {
    Play({"dog", "cat"});
    const auto pond = SceneObject::Create("Pond");
    pond->SetLayer(Layers::WATER);
    pond->SetPosition(Vec2(69, -23));
    pond->Add<BoxCollider>(Vec2(12, 8))->SetTrigger(true);

    for (const char* key : {"o", "a"}) {
        const bool swims = *key == 'a';
        // The pond spans x from 63 to 75 and y from -27 to -19, so this point is 3.5 below the
        // surface. The one that cannot swim must not be dragged there, and must be back at x = 50
        // or less after the 1.2 seconds.
        Carry(Who(key), {66, -22.5f});
        FingerDown(Target::AtWorldPoint(At(Who(key))));
        RunFrames(2);
        EXPECT_EQ(Who(key)->dragablePawn->IsBeingDragged(), swims);
        FingerUp();
        RunFor(1.2);
        EXPECT_EQ(At(Who(key)).x > 50, swims);
    }
}

TEST_F(PawnTest, OneOutOfViewGetsAPaddleThatLeadsBackToIt) {
    Play({"dog", "cat"});
    const auto paddle = VerozeroPoolUI::instance->TryFindVerozeroPaddle(Who("a"));
    EXPECT_FALSE(paddle->isActive());
    Carry(Who("o"), {66, -22});
    EXPECT_TRUE(paddle->isActive());

    Tap("Duvu (Paddle)");
    RunFor(1.8);
    EXPECT_TRUE(Who("a")->IsVisibleOnScreen());
    EXPECT_THAT(BubblesOf(Who("a")), ElementsAre("Duvu"));
    EXPECT_FALSE(paddle->isActive());
    // The view has followed the paddle to the other one, so the first is now out of sight and can
    // be called back in the same way.
    EXPECT_FALSE(VerozeroPool::instance->CheckIfVerozeroInView(Who("o")));
    Tap("Dora (Paddle)");
    EXPECT_EQ(VerozeroPool::instance->currentVerozero, Who("o"));
}

TEST_F(PawnTest, TheFirstSightOfOneThatBeganInACageDrawsTheCamera) {
    ChooseMission(levelName, MissionWith({"dog", "cat"}));
    OpenScene(levelName);
    // Play is not used here, because the cage has to close as soon as the Verozeros exist.
    ASSERT_TRUE(RunUntil([] { return !VerozeroPool::instance->verozerosInScene.empty(); }));
    const auto duvu = Who("a");
    duvu->sceneObject()->SetPosition(Vec2(66, -20));
    duvu->TrapInCage({});
    RunFor(6);

    Carry(Who("o"), {63, -24});
    // Carry has already run 2 seconds, and the camera must still hold both targets. After 2 more
    // it must be back to one.
    EXPECT_EQ(CameraController::current()->targets().size(), 2u);
    EXPECT_EQ(duvu->picture->mood(), VerozeroPicture::Mood::Crying);
    RunFor(2);
    EXPECT_EQ(CameraController::current()->targets().size(), 1u);
    // Exactly where it was put, in mid-air: the cage keeps it from falling until it is freed.
    EXPECT_EQ(At(duvu), Vec2(66, -20));

    duvu->FreeFromCage({});
    RunFor(1);
    EXPECT_LT(At(duvu).y, -21);
    EXPECT_EQ(duvu->picture->mood(), VerozeroPicture::Mood::Calm);
}

TEST_F(PawnTest, EverybodyStandsOnTheGroundAndCanBePicked) {
    StartChild(Language::Norwegian);
    // Together the words hold seven different vowels, y, a, å, i, o, u and e, which matches the
    // seven Verozeros expected below.
    Play({"yta", "hår", "bio", "bure"});
    EXPECT_THAT(Who("$")->GetNames(), ElementsAre("Zæru", "Dizø", "Zåvo"));
    EXPECT_TRUE(Who("$")->Eats("Ø"));
    ASSERT_EQ(VerozeroPool::instance->verozerosInScene.size(), 7u);
    for (const auto& verozero : VerozeroPool::instance->verozerosInScene) {
        SCOPED_TRACE(verozero->verozeroKey);
        EXPECT_EQ(DropOf(verozero) < 1, verozero->dragablePawn->canFly);
        EXPECT_GT(At(verozero).y, -14);
        // Takes it out of the way, as the next one is dropped on the same spot.
        verozero->sceneObject()->SetActive(false);
    }
}
