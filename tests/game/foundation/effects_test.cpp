/*
 * Checks the game's visual helpers, along with object pooling and cone casts, by running simulated
 * time and reading the resulting objects. Some tests open the Foundation scene and look its
 * objects up by name, others build just what they need. Date and screen density are set before the
 * scene opens, since the tests read what the scene chose on opening.
 */
#include "game/foundation/camera/camera_flash.h"
#include "game/foundation/camera/camera_point_to_target.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/effects/indication_helper.h"
#include "game/foundation/numbers/cone_cast_helper.h"
#include "game/foundation/objects/obj_pool.h"
#include "game/foundation/scene_furniture.h"
#include "game/foundation/time/seasons.h"
#include "game/foundation/tumo_exception.h"
#include "platform/render/camera.h"
#include "platform/render/particles/particle_emitter.h"
#include "platform/render/screen.h"
#include "tests/harness/app_test.h"

namespace {

using Effects = AppTest;

TEST_F(Effects, TheArrowPointsFromTheEdgeUntilTheGoalIsInView) {
    OpenScene("Foundation");
    const auto goal = SceneObject::Find("Goal");
    const auto arrow = CameraPointToTarget::instance->arrow();
    RunFor(0.32);
    EXPECT_FLOAT_EQ(arrow->localScale().x, 2);
    EXPECT_NEAR(arrow->position().x, Camera::main()->visibleRect().max.x, 0.01);
    EXPECT_NEAR(Math::Angle(arrow->up(), goal->position2D()), 0, 0.1);

    goal->SetPosition(0, -9.2f);  // On the screen, but within its margin.
    RunFor(0.5);
    EXPECT_FLOAT_EQ(arrow->localScale().x, 2);
    EXPECT_NEAR(arrow->position().y, -5.8, 0.01);

    // Moving from -9.2 to -8.8 crosses the inner edge of the margin, after which the arrow has
    // 0.25 s to shrink to nothing.
    goal->SetPosition(0, -8.8f);
    RunFor(0.25);
    EXPECT_FLOAT_EQ(arrow->localScale().x, 0);
}

TEST_F(Effects, ATapHintWaitsOutALockAndBurstsWhenTouched) {
    OpenScene("Foundation");
    const auto sparkles = SceneObject::Find("Dora")->GetInChildren<ParticleEmitter>();
    // Called before and after the touch: the hint must come back after the first lock, but once
    // touched it stays gone, and its burst with it.
    const auto countAfterLock = [&] {
        SuspensionManager::Suspend();
        RunFor(1.5);
        EXPECT_EQ(sparkles->particleCount(), 0);
        SuspensionManager::Unsuspend();
        RunFor(0.5);
        return sparkles->particleCount();
    };
    RunFor(1);
    const int before = countAfterLock();
    EXPECT_GT(before, 0);

    FingerDown("Dora");
    RunFrames();
    EXPECT_EQ(sparkles->particleCount(), before + 10);
    EXPECT_EQ(countAfterLock(), 0);

    const auto onButton = SceneObject::Find("Next")->GetInChildren<ParticleEmitter>();
    EXPECT_TRUE(onButton->isPlaying());
    FingerUp();
    RunFrames();
    Tap("Next");
    EXPECT_FALSE(onButton->isPlaying());
}

TEST_F(Effects, DecorationsFollowTheDateUnlessOverridden) {
    const auto decorationOn = [&](DateTime day) {
        Calendar::SetNow(day);
        OpenScene("Foundation");
        std::string shown;
        for (const auto& season : SceneObject::Find("Decoration")->children()) {
            if (season->child(0)->activeSelf()) shown += season->name;
        }
        return shown;
    };
    // Easter Sunday was 31 March in 2024, so the decoration starts 14 days ahead, on the 17th, and
    // is gone the day after. The start of Winter also moves: 30 November is inside it in 2024 but
    // not in 2025.
    const std::pair<DateTime, const char*> cases[] = {
        {{2025, 10, 20, 12}, "Halloween"}, {{2025, 12, 15, 12}, "Winter"},
        {{2025, 9, 15, 12}, ""},           {{2024, 3, 16, 12}, ""},
        {{2024, 3, 17, 12}, "Easter"},     {{2024, 4, 1, 12}, ""},
        {{2025, 4, 20, 12}, "Easter"},     {{2025, 7, 31, 12}, "Summer"},
        {{2024, 11, 30, 12}, "Winter"},    {{2025, 11, 30, 12}, ""}};
    for (const auto& [day, expected] : cases)
        EXPECT_EQ(decorationOn(day), expected) << day.ToString();

    Globals::currentBuildVariation()->seasonOverride = Season::Summer;
    EXPECT_EQ(decorationOn({2025, 12, 15}), "Summer");
}

TEST_F(Effects, TheCameraZoomsInOnSmallScreens) {
    for (const auto& [dpi, size] : {std::pair(400, 8.32), {160, 10}, {600, 8}, {0, 10}}) {
        Screen::Resize(1920, 1080, dpi);
        OpenScene([] { BuildGameCamera(Color::white); });
        EXPECT_NEAR(Camera::main()->orthographicSize, size, 0.01) << dpi;
    }
}

TEST_F(Effects, ASecondFlashLastsItsOwnTime) {
    EXPECT_THROW(CameraFlash::FlashCamera(1), Tumo::Debugging::TumoException);
    OpenScene(BuildFlash);
    const auto canvas = SceneObject::FindAny<Canvas>();
    for (int i = 0; i < 2; i++) {
        // The second flash starts at 0.4 s and ends at 0.9 s. At 0.8 s the canvas must still be on
        // although the first flash ran out at 0.5 s, and at 1.0 s it must be off.
        CameraFlash::FlashCamera(0.5f);
        RunFor(0.4);
        EXPECT_TRUE(canvas->isEnabled());
    }
    RunFor(0.2);
    EXPECT_FALSE(canvas->isEnabled());
}

TEST_F(Effects, APoolReusesItsCopiesBeforeItGrows) {
    const Template puff("Puff", [](Ref<SceneObject>) {});
    const auto pools = SceneObject::Create("Pools")->Add<ObjPool>();
    const int index = pools->StartPoolingObject(puff, 1, true, pools->sceneObject());
    EXPECT_EQ(pools->StartPoolingObject(puff, 5, true, nullptr), index);

    ObjPool::Pool& pool = *pools->pooledObjects[index];
    const auto first = pool.GetPooledObject();
    // Being active is what marks a copy as taken: with the pool's single copy active the next
    // request has to grow it to two, and deactivating one later makes it available again.
    first->SetActive(true);
    pool.GetPooledObject()->SetActive(true);
    EXPECT_EQ(pools->ActiveInPool(index), 2);
    pool.willGrow = false;
    EXPECT_FALSE(pool.GetPooledObject());
    first->SetActive(false);
    EXPECT_EQ(pool.GetPooledObject(), first);
}

TEST_F(Effects, AConeIsSweptFromItsClockwiseEdge) {
    using namespace Tamrion::Helpers::ConeCastHelper;
    const auto wall = SceneObject::Create("Wall");
    wall->SetLayer(Layers::FURNITURE);
    wall->Add<BoxCollider>(Vec2(1, 20), Vec2(5, 0));
    const auto layers = LayerMask::Of(Layers::FURNITURE);

    std::vector<int> angles;
    for (const RayHit& hit : ConeCastAll({}, {1, 0}, 10, 10, layers))
        angles.push_back(Math::RoundToInt(Math::AngleOf(hit.point)));
    // Rays go 2 degrees apart from -5, and the far edge at +5 gets none. The wall's near face is
    // at x = 4.5, so the cast of length 1 further down falls short.
    EXPECT_THAT(angles, testing::ElementsAre(-5, -3, -1, 1, 3));
    std::array<RayHit, 2> few;
    // The count includes hits beyond the two that fit in few, so it must not be taken for the
    // number of filled entries.
    EXPECT_EQ(ConeCastNonAlloc({}, {1, 0}, 10, 10, layers, few), 5);
    EXPECT_FALSE(ConeCast({}, {1, 0}, 10, 1, layers));
    EXPECT_FALSE(ConeCast({}, {1, 0}, 10, 10, ~layers));
}

}  // namespace
