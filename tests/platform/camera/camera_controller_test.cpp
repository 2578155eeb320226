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
