/*
 * Checks where rectangles end up for given places, parents, screens and cameras. A place combines
 * anchors on the parent with offsets and a size, so a rectangle follows when its parent changes.
 * Sizes and positions are up to date as soon as something is set, and several tests read them
 * without running a frame; a resized screen or a moved camera is followed when frames run. On an
 * ordinary canvas world units are screen pixels, with the origin at the bottom left.
 */
#include "platform/render/screen.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"
#include "tests/platform/ui/ui_test.h"

namespace {

using UiRectTest = UiTest;

TEST_F(UiRectTest, PlacesPutRectanglesWhereTheySay) {
    // The order is left, top, right, bottom: filling 1280 by 720 gives x from 10 to 1280 - 30 =
    // 1250 and y from 40 to 720 - 20 = 700.
    const Margins margins{10, 20, 30, 40};
    const std::pair<Place, Rect> cases[] = {
        {Place::Fill(margins), {{10, 40}, {1250, 700}}},
        {Place::Between({0.5f, 0}, {1, 0.5f}), {{640, 0}, {1280, 360}}},
        {Place::Center({100, 50}, {10, 0}), {{600, 335}, {700, 385}}},
        {Place::Top({100, 50}, 10), {{590, 660}, {690, 710}}},
        {Place::Left({100, 50}, 10), {{10, 335}, {110, 385}}},
        {Place::BottomRight({100, 50}, {10, 20}), {{1170, 20}, {1270, 70}}},
        {Place::TopLeft({100, 50}, {10, 20}).Pivoted(Anchors::right), {{10, 650}, {110, 700}}},
        {Place::TopStrip(50, margins), {{10, 650}, {1250, 700}}},
        {Place::BottomStrip(50, margins), {{10, 40}, {1250, 90}}},
        {Place::RightStrip(50, margins), {{1200, 40}, {1250, 700}}},
    };
    for (const auto& [place, expected] : cases) {
        const Rect bounds = AddRect(canvas, "Box", place)->worldBounds();
        EXPECT_THAT(bounds.min, IsAbout(expected.min.x, expected.min.y));
        EXPECT_THAT(bounds.max, IsAbout(expected.max.x, expected.max.y));
    }
}

TEST_F(UiRectTest, ChildrenFollowAtOnceFromWhereverTheTransformPutThem) {
    const auto panel = AddRect(canvas, "Panel", Place::Center({400, 200}));
    const auto inner = AddRect(panel, "Inner", Place::Fill(Margins::All(10)));
    const auto corner = AddRect(inner, "Corner", Place::TopRight({20, 20}));
    Hear(inner->onResized, "inner");
    Hear(corner->onResized, "corner");

    // Moving the transform directly must show up in the anchored position, or the next change of
    // the parent would put the corner back.
    corner->sceneObject()->Translate({-5, -7, 0});
    EXPECT_THAT(corner->anchoredPosition(), IsAbout(-5, -7));
    panel->SetSize({600, 300});

    EXPECT_THAT(inner->size(), IsAbout(580, 280));
    // Half of the new inner size is 290 by 140, and the shift of -5, -7 from its top right corner
    // is kept, giving 285, 133.
    EXPECT_THAT(corner->sceneObject()->localPosition(), IsAbout(285, 133));
    // The corner moved but kept its size, so it sends no notice.
    EXPECT_THAT(heard, testing::ElementsAre("inner"));

    inner->SetOffsetMax({0, 50});
    // Setting one offset leaves the other alone, so the size changes: 600 - 10 wide and 300 - 10 +
    // 50 high.
    EXPECT_THAT(inner->offsetMin(), IsAbout(10, 10));
    EXPECT_THAT(inner->size(), IsAbout(590, 340));
}

TEST_F(UiRectTest, ReparentingKeepsThePlaceOnScreenOrTheAnchoring) {
    const auto small = AddRect(canvas, "Small", Place::Center({200, 100}));
    const auto stays = AddRect(canvas, "Stays", Place::Fill(Margins::All(10)));
    const auto moves = AddRect(canvas, "Moves", Place::TopLeft({20, 20}, {5, 5}));

    stays->sceneObject()->SetParent(small->sceneObject());
    moves->sceneObject()->SetParent(small->sceneObject(), SceneObject::Keep::LocalPose);
    const auto copy = UiRect::Of(Clone(moves->sceneObject(), canvas->sceneObject()));

    EXPECT_THAT(stays->worldBounds().min, IsAbout(10, 10));
    EXPECT_THAT(stays->size(), IsAbout(1260, 700));
    // LocalPose keeps the anchoring, here 5 in from the top left corner. The small rectangle has
    // that corner at 540, 410, giving 545, 405; the copy, back on the canvas, uses 0, 720 and
    // gives 5, 715.
    EXPECT_THAT(moves->sceneObject()->position(), IsAbout(545, 405));
    EXPECT_THAT(copy->sceneObject()->position(), IsAbout(5, 715));
}

TEST_F(UiRectTest, SizesAreKnownDuringAssembly) {
    Assemble([] {
        const Ref<SceneObject> root = SceneObject::Create("Bare");
        root->Add<Canvas>();
        const auto half = root->AddChild("Half")->Add<UiRect>();
        half->SetPlace(Place::Between({0, 0}, {0.5f, 1}));
        EXPECT_THAT(half->size(), IsAbout(640, 720));
    });
}

TEST_F(UiRectTest, TheReferenceScreenFitsEveryShapeOfScreen) {
    const auto corner = AddRect(canvas, "Corner", Place::TopRight({96, 96}));
    // The smaller of the two ratios to 1280 by 720 sets the scale, so the reference area always
    // fits. For 1024 by 768 it is 0.8, and 768 / 0.8 = 960.
    const std::pair<Vec2, Vec2> cases[] = {
        {{1024, 768}, {1280, 960}}, {{2520, 1080}, {1680, 720}}, {{1920, 1080}, {1280, 720}}};
    for (const auto& [screen, size] : cases) {
        Screen::Resize(screen.x, screen.y);
        RunFrames();
        EXPECT_THAT(canvas->uiRect()->size(), IsAbout(size.x, size.y));
        EXPECT_THAT(corner->worldBounds().max, IsAbout(screen.x, screen.y));
    }
}

TEST_F(UiRectTest, ACameraCanvasFollowsItsCameraInWorldUnits) {
    const Ref<Camera> camera = AddCamera({0, 0, -10});
    const auto corner =
        AddRect(CreateCanvas("Hud", {.camera = camera}), "Corner", Place::TopRight({72, 72}));
    camera->sceneObject()->SetPosition(100, 0);
    RunFrames();

    // The camera shows 10 world units over a height of 720, so 72 canvas units make one world
    // unit.
    EXPECT_THAT(corner->worldBounds().size(), IsAbout(1, 1));
    EXPECT_THAT(corner->worldBounds().max, IsAbout(100 + 5 * 16 / 9.f, 5));
    EXPECT_THAT(*corner->ScreenToLocal({1270, 700}), IsAbout(-10, -20));
    EXPECT_THAT(corner->LocalToScreen({-10, -20}), IsAbout(1270, 700));
    // The point's z differs from the canvas's and must not matter.
    EXPECT_TRUE(corner->ContainsWorldPoint({108.5f, 4.5f, 3}));
    // The corner starts at x = 1280 - 72 = 1208, so 1200 just misses it.
    EXPECT_FALSE(corner->ContainsScreenPoint({1200, 700}));
}

TEST_F(UiRectTest, AnAnchoredMoveEndsRightAlthoughTheScreenChangesOnTheWay) {
    const auto label = AddLabel(canvas, "Label", Place::TopRight({100, 50}));
    Tween::AnchoredMove(label->uiRect(), {-20, -20}, 1);
    Tween::Fade(label, 0, 1);
    RunFor(0.5);
    // Halfway through, the right edge moves from 1280 to 1680. The goal is relative to the anchor,
    // so the label must end at 1680 - 20 = 1660.
    Screen::Resize(1680, 720);
    RunFor(0.6);
    EXPECT_THAT(label->sceneObject()->position(), IsAbout(1660, 700));
    EXPECT_EQ(label->style().color, Theme::ink.WithAlpha(0));
}

TEST_F(UiRectTest, AStillScreenMovesNothing) {
    OpenScene("Widgets");
    // The first frames let layouts settle, so that later changes are real disturbances.
    RunFrames(2);
    const auto poses = [] {
        std::vector<std::uint32_t> versions;
        for (const auto& rect : SceneObject::FindAll<UiRect>()) {
            versions.push_back(rect->sceneObject()->poseVersion());
        }
        return versions;
    };
    const auto before = poses();
    RunFrames(5);
    EXPECT_EQ(poses(), before);
}

}  // namespace
