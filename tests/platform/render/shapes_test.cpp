/*
 * Draws lines, trails and filled terrain, and checks them by the colour seen at chosen world
 * points. A test builds its scene objects, then asks Seen, and a later change to the same object
 * shows in the next look. The points lie just inside or just outside an expected edge, so a change
 * to a width, a scale or an outline means working them out again.
 */
#include "platform/render/shapes/line_renderer.h"
#include "platform/render/shapes/terrain_renderer.h"
#include "platform/render/sorting_group.h"
#include "tests/platform/render/picture_test.h"

namespace {

using ShapesTest = PictureTest;

TEST_F(ShapesTest, ALineHasWidthsCapsAndSoftEdges) {
    const auto line = SceneObject::Create("Line")->Add<LineRenderer>(2, red);
    // The first point is repeated, which makes a segment without a direction; the cap must still
    // come out right. The width runs from 2 to 0.4, so half of it is about 0.97 at x = -2.8 and
    // 0.23 at x = 2.8, and a height of 0.8 is inside the first and outside the second. The cap has
    // radius 1 about (-3, 0), which leaves out (-3.8, 0.8) at a distance of 1.13.
    line->points = {{-3, 0}, {-3, 0}, {3, 0}};
    line->stroke.endWidth = 0.4f;
    EXPECT_THAT(Seen(-2.8f, 0.8f), Looks(red));
    EXPECT_THAT(Seen(2.8f, 0.8f), Looks(Color::black));
    EXPECT_THAT(Seen(-3.8f, 0), Looks(red));
    EXPECT_THAT(Seen(-3.8f, 0.8f), Looks(Color::black));

    const auto picture = Graphics::Capture();
    int blended = 0;
    // Counts the pixels whose red lies between 0.1 and 0.9 in a row that the slanting edge
    // crosses. A hard edge would give none.
    for (int x = 50; x < 150; ++x) blended += std::abs(picture->PixelAt(x, 88).r - 0.5f) < 0.4f;
    EXPECT_GE(blended, 3);

    line->stroke.roundCaps = false;
    EXPECT_THAT(Seen(-3.8f, 0), Looks(Color::black));
    line->worldSpace = false;
    line->sceneObject()->SetPosition(0, 3);
    EXPECT_THAT(Seen(0, 3), Looks(red));
}

TEST_F(ShapesTest, ATrailFollowsAndFades) {
    const auto comet = SceneObject::Create("Comet");
    comet->Add<TrailRenderer>(1);
    for (int frame = 0; frame < 10; ++frame) {
        comet->SetPosition(frame * 0.4f, 0);
        RunFrames();
    }
    EXPECT_GT(Seen(2, 0).r, 0.3f);
    RunFor(1);
    EXPECT_THAT(Seen(2, 0), Looks(Color::black));
}

TEST_F(ShapesTest, TerrainFillsAConcaveOutlineAndGrowsGrassOnTop) {
    std::vector<Vec2> cup{{-4, -4}, {0, -4},  {4, -4}, {4, 3}, {2, 3},
                          {2, -1},  {-2, -1}, {-2, 3}, {-4, 3}};
    // The second pass takes the same outline reversed, so the winding must not matter.
    for (int direction = 0; direction < 2; ++direction) {
        const auto ground = SceneObject::Create("Ground");
        ground->Add<TerrainRenderer>(cup,
                                     TerrainStyle{.fillColor = red, .edge = "basic/terrain/grass"});
        for (const Vec2 at :
             {Vec2(-3, 1), Vec2(3, 1), Vec2(0, -2.5f), Vec2(0, -3.8f), Vec2(2.2f, 1)}) {
            EXPECT_THAT(Seen(at.x, at.y), Looks(red));
        }
        EXPECT_THAT(Seen(0, 1), Looks(Color::black));
        for (const Vec2 at : {Vec2(-3, 2.9f), Vec2(3, 2.9f), Vec2(0, -1.1f)})
            EXPECT_GT(Seen(at.x, at.y).g, 0.5f);
        ground->DestroyNow();
        std::ranges::reverse(cup);
    }
}

TEST_F(ShapesTest, OpaqueTerrainHidesOnlyWhatIsBehindIt) {
    const std::vector<Vec2> box{{-3, -3}, {3, -3}, {3, 3}, {-3, 3}};
    AddSquare(blue, 10)->sortingOrder = -1;
    AddSquare(green, 1)->sceneObject()->SetPosition(1.5f, 1.5f);
    const auto earth = Sprite("basic/terrain/earth");
    struct Case {
        TerrainStyle style;
        bool inMask;
    };
    for (const auto& [style, inMask] :
         {Case{{.fillColor = red}, false}, Case{{.fill = earth}, false},
          Case{{.fillColor = red.WithAlpha(0.5f)}, false}, Case{{.fillColor = red}, true}}) {
        const auto ground = SceneObject::Create("Ground");
        if (inMask) {
            ground->Add<SpriteMask>("basic/shapes/circle")->sortingOrder = -1;
            ground->SetLocalScale(4);
        }
        const auto terrain =
            (inMask ? ground->AddChild("Terrain") : ground)->Add<TerrainRenderer>(box, style);
        terrain->sortingOrder = -1;
        // Undoes the parent's scale of 4, so that the box still reaches from -3 to 3 while the
        // circle masks it with radius 2.
        terrain->sceneObject()->SetLocalScale(inMask ? 0.25f : 1);
        const Color inside = Seen(-1, -1);
        if (style.fill) {
            EXPECT_GT(inside.r, 0.5f);
            EXPECT_LT(inside.b, 0.5f);
        } else if (style.fillColor.a < 1) {
            EXPECT_THAT(inside, Looks(Color{0.5f, 0, 0.5f}));
        } else {
            EXPECT_THAT(inside, Looks(red));
        }
        EXPECT_THAT(Seen(1.5f, 1.5f), Looks(green));
        EXPECT_THAT(Seen(4, 4), Looks(blue));
        // Within the outline and outside the mask.
        if (inMask) EXPECT_THAT(Seen(-2.8f, -2.8f), Looks(blue));
        ground->DestroyNow();
    }
}

}  // namespace
