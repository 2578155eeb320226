#include <functional>

#include "game/foundation/camera/camera_manager.h"
#include "game/level/goal/goal.h"
#include "game/level/pawn/dragable_pawn.h"
#include "platform/camera/camera_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/particles/particle_system.h"
#include "tests/game/level/level_test.h"

namespace {

/// Every way by which a Verozero is sent back to the start, each with what a child sees of it.
class ReturnsTest : public LevelTest {
protected:
    struct Way {
        const char* name;
        const char* level;
        /// Sends it on its way back.
        std::function<void(const Ref<Verozero>&)> send;
        /// What is heard of the cause, if anything is.
        const char* causeHeard = nullptr;
        /// Whether it counts as being sent back, which tutorial ground, for one, waits for. Being
        /// saved from the water does not.
        bool isTold = true;
    };

    static bool HasPuffNear(Vec2 point) {
        for (const auto& particles : SceneObject::FindAll<ParticleSystem>()) {
            if (particles->isPlaying() &&
                glm::distance(particles->sceneObject()->position2D(), point) < 1.5f)
                return true;
        }
        return false;
    }

    static bool WasHeard(const char* clip) {
        return std::ranges::any_of(AudioOutput::history(), [&](const PlayedSound& sound) {
            return sound.clip.find(clip) != std::string::npos;
        });
    }

    /// A line of its own after it has popped out, unlike the sounds of the game, which are named.
    static bool SaidWhatItWants() {
        const auto& heard = AudioOutput::history();
        const auto popped =
            std::ranges::find(heard, "Game_VerozeroPopsOutOfStraw", &PlayedSound::clip);
        return std::any_of(popped, heard.end(), [](const PlayedSound& sound) {
            return !sound.clip.starts_with("Game_");
        });
    }

    void ExpectShownOnItsWayBack(const Way& way) {
        SCOPED_TRACE(way.name);
        StartLevel(*this, way.level, MissionWith({"dog"}));
        const auto dora = Who("o");
        const Vec2 start = At(StartLocation::instance);
        int told = 0;
        VerozeroPool::On_VerozeroTeleportedToStart.Subscribe(
            &watcher_, [&](const Ref<Verozero>& who) { told += who == dora; });
        // Where it was last seen.
        Vec2 from = At(dora);
        afterFrame.Subscribe(&watcher_, [&] {
            if (dora->IsVisible()) from = At(dora);
        });
        AudioOutput::ClearHistory();

        way.send(dora);
        // A way may move it between frames, which no frame has seen.
        if (dora->IsVisible()) from = At(dora);
        ASSERT_TRUE(RunUntil([&] { return !dora->IsVisible(); }, 10));
        afterFrame.Unsubscribe(&watcher_);
        if (way.causeHeard) EXPECT_TRUE(WasHeard(way.causeHeard));
        RunFrames();
        EXPECT_TRUE(HasPuffNear(from)) << "where it went";

        // It pops out where the view shows it, and then says what it wants.
        ASSERT_TRUE(RunUntil([&] { return dora->IsVisible(); }, 3.5));
        EXPECT_LT(glm::distance(At(dora), start), 0.5f);
        EXPECT_TRUE(CameraManager::instance->IsWithinView(Vec3(start, 0), 0.05f));
        EXPECT_TRUE(HasPuffNear(start));
        RunFor(1.2);
        EXPECT_TRUE(SaidWhatItWants());
        EXPECT_EQ(told, way.isTold ? 1 : 0);
        VerozeroPool::On_VerozeroTeleportedToStart.Unsubscribe(&watcher_);
    }

    Vec2 FarFromTheStart(const Ref<Verozero>& verozero, Vec2 point) {
        Carry(verozero, point);
        RunFor(1.5);
        return At(verozero);
    }

    Object watcher_;
};

TEST_F(ReturnsTest, EachWayBackToTheStartShowsWhyAndIsToldUnlessItWasARescue) {
    const Way ways[]{
        {"too early into the straw", levelName,
         [this](const Ref<Verozero>& dora) {
             const Vec2 mouth = Goal::instance->mouth->position2D();
             Carry(dora, mouth + Vec2(-4, 0.5f));
             EXPECT_TRUE(
                 Lead(dora, [&] { return mouth; }, [&] { return dora->dragablePawn->frozen; }));
         },
         "GoesIntoStraw"},
        {"under water for three seconds", "Duck Pond",
         [](const Ref<Verozero>& dora) {
             // Deep in the pond, clear of its bed.
             const auto isAt = [](Vec2 point, int layer) {
                 return !!Physics::Overlap(QueryShape::Circle(point, 1.2f), LayerMask::Of(layer));
             };
             for (const auto& water : SceneObject::FindAll<Collider>()) {
                 if (water->sceneObject()->layer() != Layers::WATER) continue;
                 const Rect pond = water->bounds();
                 for (float x = pond.min.x + 1; x < pond.max.x; x += 1) {
                     const Vec2 deep{x, pond.max.y - 2};
                     if (isAt(deep, Layers::WATER) && !isAt(deep, Layers::GROUND_LAYER))
                         return dora->sceneObject()->SetPosition(deep);
                 }
             }
             FAIL() << "no pond";
         },
         "Splash", /*isTold=*/false},
        {"out of the level, below it", levelName,
         [this](const Ref<Verozero>& dora) {
             const Vec2 far = FarFromTheStart(dora, {40, -10});
             const Vec2 below{far.x, *CameraController::current()->limits.bottom - 2};
             dora->sceneObject()->SetPosition(below);
         }},
        {"wedged in the ground for two seconds", levelName,
         [this](const Ref<Verozero>& dora) {
             const Vec2 far = FarFromTheStart(dora, {40, -10});
             const Vec2 inside{far.x, *CameraController::current()->limits.bottom + 1};
             dora->sceneObject()->SetPosition(inside);
         }},
    };
    for (const Way& way : ways) ExpectShownOnItsWayBack(way);
}

}  // namespace
