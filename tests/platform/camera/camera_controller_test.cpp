#include "platform/camera/camera_controller.h"

#include "platform/render/camera.h"
#include "tests/platform/physics/physics_fixture.h"

namespace {

class CameraControllerTest : public PhysicsFixture {
protected:
    CameraControllerTest() {
        const auto object = At({}, "Camera");
        camera = object->Add<Camera>();
        camera->orthographicSize = 9;  // 32 by 18 units.
        controller = object->Add<CameraController>();
    }

    Ref<Camera> camera;
    Ref<CameraController> controller;
};

TEST_F(CameraControllerTest, EasesToTheWeightedMeanOfItsTargetsOnTheAxesItFollows) {
    EXPECT_EQ(CameraController::current(), controller);
    const auto hero = At({10, 4});
    const auto house = At({20, 50});
    controller->AddTarget(hero);
    controller->AddTarget(hero);
    controller->AddTarget(house, {1, 0});
    RunFrames(3);
    EXPECT_LT(PositionOf(camera).x, 5);
    RunFor(2);
    EXPECT_THAT(PositionOf(camera), IsNear(15, 4, 0.01));

    house->Destroy();
    controller->followVertical = false;
    hero->SetPosition(-5, -5);
    RunFor(2);
    EXPECT_THAT(PositionOf(camera), IsNear(-5, 4, 0.01));
}

TEST_F(CameraControllerTest, TheSwitchesRefuseChangesToTheTargets) {
    const auto hero = At({});
    controller->AddTarget(hero);
    controller->acceptNewTargets = false;
    controller->refuseRemovingTargets = true;
    controller->AddTarget(At({}));
    controller->RemoveTarget(hero);
    controller->RemoveAllTargets();
    ASSERT_EQ(controller->targets().size(), 1u);
    EXPECT_EQ(controller->targets()[0].object, hero);
}

TEST_F(CameraControllerTest, TheViewStaysWithinTheLimitsAsItsSizeChanges) {
    controller->limits = {.left = -20, .bottom = 0, .top = 20};
    controller->AddTarget(At({-100, -100}));
    controller->MoveInstantlyToTargets();
    EXPECT_THAT(PositionOf(camera), IsNear(-4, 9, 0.001));

    controller->SetSize(18, 2, Ease::Linear);
    RunFor(1);
    EXPECT_NEAR(camera->orthographicSize, 13.5, 0.1);
    RunFor(1.1);
    EXPECT_THAT(PositionOf(camera), IsNear(12, 10, 0.001));

    camera->orthographicSize = 4;
    RunFrames();
    EXPECT_EQ(controller->size(), 4);
}

// The band is the outer 3.2 units of the 16 from the middle to either side, and 1.8 of the 9 to the
// top and bottom.
TEST_F(CameraControllerTest, AHeldTargetMovesTheViewOnlyWhileTheFingerRestsInABandAlongAnEdge) {
    const auto hero = At({});
    controller->AddTarget(hero);
    // A finger that stays on one point of the screen, this far from its middle.
    const auto holdFor = [&](Vec2 fromMiddle, double seconds) {
        for (double time = 0; time < seconds; time += Time::deltaTime()) {
            controller->Hold(hero, PositionOf(camera) + fromMiddle);
            hero->SetPosition(controller->WithinReach(PositionOf(camera) + fromMiddle));
            RunFrames();
        }
    };
    holdFor({12.5f, -7}, 2);
    EXPECT_THAT(PositionOf(camera), IsNear(0, 0, 0.001)) << "short of the band";

    // At the edge it comes up to 4 units a second, gently, and stops at once out of the band.
    float fastest = 0;
    float firstStep = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = PositionOf(camera).x;
        holdFor({16, 0}, Time::deltaTime());
        const float pace = (PositionOf(camera).x - before) / Time::deltaTime();
        if (frame == 0) firstStep = pace;
        fastest = std::max(fastest, pace);
    }
    EXPECT_LT(firstStep, 0.5f);
    EXPECT_NEAR(fastest, 4, 0.1);
    EXPECT_NEAR(controller->HeldPace().x, 4, 0.1);
    holdFor({12, 0}, Time::deltaTime());
    const Vec2 stopped = PositionOf(camera);
    holdFor({12, 0}, 1);
    EXPECT_THAT(PositionOf(camera), IsNear(stopped.x, stopped.y, 0.001));

    // Halfway into the band, half the pace; down into the bottom band, down it goes.
    holdFor({14.4f, 0}, 1);
    EXPECT_NEAR(controller->HeldPace().x, 2, 0.1);
    holdFor({0, -8.5f}, 1);
    EXPECT_LT(controller->HeldPace().y, -1);

    // A second target is framed with it as usual, and the held one alone again leaves the view be.
    // Let go, it is framed as usual.
    const auto cage = At({PositionOf(camera).x + 30, 0});
    controller->AddTarget(cage);
    holdFor({5, 0}, 3);
    EXPECT_NEAR(PositionOf(camera).x, (hero->position2D().x + cage->position2D().x) / 2, 0.05);
    controller->RemoveTarget(cage);
    controller->LetGo(cage);
    const Vec2 alone = PositionOf(camera);
    holdFor({5, 0}, 2);
    EXPECT_THAT(PositionOf(camera), IsNear(alone.x, alone.y, 0.001));
    controller->LetGo(hero);
    RunFor(3);
    EXPECT_THAT(PositionOf(camera), IsNear(hero->position2D().x, hero->position2D().y, 0.01));
}

TEST_F(CameraControllerTest, AHeldTargetIsCarriedShortOfTheEdgesWhereTheViewCanMoveOn) {
    const auto hero = At({});
    controller->AddTarget(hero);
    controller->limits = {.left = -16, .right = 100};
    controller->MoveInstantlyToTargets();
    EXPECT_THAT(controller->WithinReach({30, 8}), IsNear(30, 8, 0.001)) << "held by none";

    controller->Hold(hero, {});
    // Short of the right edge, where the view can move on; up to the left one, at the limit; and
    // up and down as far as the view reaches, which it follows to the edge.
    EXPECT_THAT(controller->WithinReach({30, 8}), IsNear(12.8f, 8, 0.001));
    EXPECT_THAT(controller->WithinReach({-15.5f, -8.5f}), IsNear(-15.5f, -8.5f, 0.001));
    EXPECT_THAT(controller->WithinReach({3, 1}), IsNear(3, 1, 0.001));

    controller->followHorizontal = false;
    EXPECT_THAT(controller->WithinReach({30, 8}), IsNear(30, 8, 0.001));
    EXPECT_EQ(controller->HeldPace(), Vec2());
    controller->LetGo(hero);
}

TEST_F(CameraControllerTest, SpeedZoomAndShakePassWithoutATrace) {
    controller->speedZoom.enabled = true;
    const auto hero = At({})->Add<Body>(BodyType::Kinematic);
    controller->AddTarget(hero->sceneObject());
    hero->SetVelocity({30, 0});
    RunFor(3);
    EXPECT_GT(camera->orthographicSize, 11);
    hero->Stop();
    RunFor(2);

    controller->Shake({.seconds = 1, .strength = {10, 10}, .vibrato = 20});
    EXPECT_TRUE(RunUntil([&] { return std::abs(PositionOf(camera).y) > 0.5f; }, 1));
    RunFor(6);
    EXPECT_THAT(PositionOf(camera), IsNear(PositionOf(hero).x, 0, 0.001));
    EXPECT_NEAR(camera->orthographicSize, 9, 0.001);
}

}  // namespace
