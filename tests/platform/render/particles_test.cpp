/*
 * Runs particle systems for set spans of time and checks mostly by live particle count, which
 * follows from rate times elapsed time while no particle has outlived its lifetime. The fixture
 * puts each system on its own scene object, and the inherited camera lets the last test check a
 * drawn pixel too.
 */
#include "platform/core/random.h"
#include "platform/render/particles/particle_system.h"
#include "tests/platform/render/picture_test.h"

namespace {

class ParticlesTest : public PictureTest {
protected:
    static Ref<ParticleSystem> Add(const ParticleSettings& settings) {
        return SceneObject::Create("Effect")->Add<ParticleSystem>(settings);
    }
};

TEST_F(ParticlesTest, PlaysPausesAndStopsWithItsChildren) {
    const auto effect = Add({.rate = 20, .lifetime = 2});
    const auto child =
        effect->sceneObject()->AddChild("Child")->Add<ParticleSystem>(effect->settings);
    RunFor(1);
    EXPECT_NEAR(effect->particleCount(), 20, 1);

    effect->Pause();
    RunFor(5);
    // Five running seconds would have changed nothing but the child's age had only the parent
    // paused, so the child is the one counted.
    EXPECT_NEAR(child->particleCount(), 20, 1);
    effect->Play();
    RunFor(0.5);
    effect->Stop(ParticleEmitter::Children::Skip);
    EXPECT_NEAR(effect->particleCount(), 30, 1);
    // Just over the lifetime of 2, so even the particles born right before the stop are gone.
    RunFor(2.1);
    EXPECT_EQ(effect->particleCount(), 0);
    EXPECT_TRUE(child->isPlaying());
    effect->Clear();
    EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(ParticlesTest, ABurstPlaysOutAndRemovesItselfWithoutTouchingTheGamesRandom) {
    Random::Seed(5);
    const auto effect = Add({.loop = false, .duration = 0, .burst = 12, .destroyWhenDone = true});
    RunFrames(2);
    EXPECT_EQ(effect->particleCount(), 12);
    RunFor(1.1);
    EXPECT_FALSE(effect);
    // A single draw from the shared generator by the effect would shift this value off the first
    // one for seed 5.
    EXPECT_EQ(Random::Value(), RandomGenerator(5).Value());
}

TEST_F(ParticlesTest, KeepsTimeAsItIsTold) {
    const auto scaled = Add({.lifetime = 9}), real = Add({.lifetime = 9, .unscaledTime = true});
    const auto manual = Add({.lifetime = 9, .simulationSpeed = 2});
    Time::SetTimeScale(0);
    RunFor(1);
    // With time scale 0 the frames add nothing here; one second at speed 2 gives two seconds'
    // worth, about 20.
    manual->Simulate(1);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_NEAR(real->particleCount(), 10, 1);
    EXPECT_NEAR(manual->particleCount(), 20, 1);
}

TEST_F(ParticlesTest, InWorldSpaceTheyMarkTheWayItCame) {
    const auto effect = Add({.rate = 0,
                             .rateOverDistance = 2,
                             .speed = 0,
                             .size = 0.6f,
                             .colors = {green},
                             .worldSpace = true});
    RunFrames(2);
    effect->sceneObject()->SetPosition(4, 0);
    RunFrames();
    // 4 units at 2 per unit; spaced 0.5 apart and 0.6 wide, they leave no gap at the midpoint
    // sampled next.
    EXPECT_EQ(effect->particleCount(), 8);
    EXPECT_THAT(Seen(2, 0), Looks(green));
    effect->sceneObject()->SetActive(false);
    EXPECT_EQ(effect->particleCount(), 0);
}

}  // namespace
