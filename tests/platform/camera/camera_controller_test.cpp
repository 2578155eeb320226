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

TEST_F(CameraControllerTest, AHeldTargetMovesTheViewOnlyFromNearAnEdgeAndAtAPaceOfItsOwn) {
    const auto hero = At({});
    controller->AddTarget(hero);
    controller->Hold(hero);
    hero->SetPosition(6, -3);  // Within the middle, which reaches 8.8 and 4.05 from the centre.
    RunFor(2);
    EXPECT_THAT(PositionOf(camera), IsNear(0, 0, 0.001));

    // As far out as it is carried, 12.8 from the centre, or beyond, it goes at 6 units a second,
    // and slows as the hero nears the middle.
    hero->SetPosition(16, 0);
    float fastest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = PositionOf(camera).x;
        RunFrames();
        fastest = std::max(fastest, (PositionOf(camera).x - before) / Time::deltaTime());
    }
    EXPECT_NEAR(fastest, 6, 0.1);
    EXPECT_NEAR(PositionOf(camera).x, 5.23, 0.2);
    RunFor(20);
    EXPECT_THAT(PositionOf(camera), IsNear(7.2f, 0, 0.01));

    // A second target is framed with it as usual, and the held one alone again leaves the view be
    // once it is back within the middle. Let go, it is framed as usual.
    const auto cage = At({40, 0});
    controller->AddTarget(cage);
    RunFor(3);
    EXPECT_THAT(PositionOf(camera), IsNear(28, 0, 0.01));
    controller->RemoveTarget(cage);
    controller->LetGo(cage);
    RunFor(20);
    EXPECT_THAT(PositionOf(camera), IsNear(24.8f, 0, 0.01));
    controller->LetGo(hero);
    RunFor(3);
    EXPECT_THAT(PositionOf(camera), IsNear(16, 0, 0.01));
}

TEST_F(CameraControllerTest, AHeldTargetIsCarriedShortOfTheEdgesWhereTheViewCanMoveOn) {
    const auto hero = At({});
    controller->AddTarget(hero);
    controller->limits = {.left = -16, .right = 100};
    controller->MoveInstantlyToTargets();
    EXPECT_THAT(controller->WithinReach({30, 8}), IsNear(30, 8, 0.001)) << "held by none";

    controller->Hold(hero);
    // Short of the right edge, where the view can move on; up to the left one, at the limit; and
    // up and down as far as the view reaches, which it follows to the edge.
    EXPECT_THAT(controller->WithinReach({30, 8}), IsNear(12.8f, 8, 0.001));
    EXPECT_THAT(controller->WithinReach({-15.5f, -8.5f}), IsNear(-15.5f, -8.5f, 0.001));
    EXPECT_THAT(controller->WithinReach({3, 1}), IsNear(3, 1, 0.001));

    // The pace at which it carries the hero on is the view's own, on the axes that it holds.
    hero->SetPosition(16, 0);
    RunFor(0.5);
    EXPECT_NEAR(controller->HeldPace().x, 6, 0.1);
    EXPECT_EQ(controller->HeldPace().y, 0);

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
