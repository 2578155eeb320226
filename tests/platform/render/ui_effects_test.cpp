/*
 * Draws a line and a particle on a canvas and checks that both cover a world sprite of sorting
 * order 100, and that the later sibling covers the earlier.
 */
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/ui_line.h"
#include "platform/ui/graphics/ui_particles.h"
#include "tests/platform/render/picture_test.h"

namespace {

using UiEffectsTest = PictureTest;

TEST_F(UiEffectsTest, LinesAndParticlesAreDrawnOverTheWorldInSiblingOrder) {
    AddSquare(blue, 10)->sortingOrder = 100;
    const auto canvas = SceneObject::Create("Canvas");
    canvas->Add<Canvas>();
    canvas->AddChild("Line")->Add<UiLine>(20, red)->SetPoints({{-80, 0}, {80, 0}});
    const auto sparks = canvas->AddChild("Sparks")->Add<UiParticles>(
        ParticleSettings{.rate = 0, .speed = 0, .size = 30, .colors = {green}, .worldSpace = true});
    RunFrames(2);
    sparks->Emit(1);
    // The spark lives in world space, so it stays at the centre when its emitter moves away.
    sparks->sceneObject()->SetLocalPosition(0, 60);
    RunFrames();
    EXPECT_THAT(Seen(0, 0), Looks(green));
    EXPECT_THAT(Seen(3, 0), Looks(red));
    EXPECT_THAT(Seen(0, 3), Looks(blue));

    sparks->Restart();
    RunFrames();
    EXPECT_THAT(Seen(0, 0), Looks(red));
}

}  // namespace
