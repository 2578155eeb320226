#include "family/shell/layout/layout_aids.h"

#include "family/shell/layout/view_supporting_orientation_change.h"
#include "platform/render/screen.h"
#include "platform/ui/layout/layout_group.h"
#include "tests/platform/ui/ui_test.h"

namespace {

using LayoutAids = UiTest;

class TurningView final : public ViewSupportingOrientationChange {
public:
    std::vector<ScreenOrientation> turns;

private:
    void ChangeOrientation() override { turns.push_back(orientation()); }
};

TEST_F(LayoutAids, AViewIsToldOfEachTurnOfTheScreenOnce) {
    const auto view = AddRect(canvas, "View")->sceneObject()->Add<TurningView>();
    EXPECT_TRUE(view->turns.empty()) << "It starts as the screen stands";
    for (const Vec2 size : {Vec2(720, 1280), Vec2(800, 1280), Vec2(1280, 720)}) {
        Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        RunFrames();
    }
    EXPECT_EQ(view->turns,
              (std::vector{ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft}));
}

TEST_F(LayoutAids, TheSafeAreaKeepsAtLeastThePaddingAboveAndBelow) {
    const auto bar = AddRect(canvas, "Bar");
    const auto adjustment = bar->sceneObject()->Add<SafeAreaAnchorAdjustment>();
    adjustment->SetEnabled(false);
    adjustment->defaultPadding = {.left = 5, .top = 30, .right = 5, .bottom = 20};
    adjustment->SetEnabled(true);
    EXPECT_EQ(RectTransformExtensions::GetTop(*bar), 30);
    EXPECT_EQ(bar->offsetMin().y, 20);
    EXPECT_EQ(bar->anchorMax(), Vec2(1, 1));
}

TEST_F(LayoutAids, AForcedUpdateRunsOnceAtTheNextLateUpdate) {
    const auto force = AddRect(canvas, "Box")->sceneObject()->Add<ForceUpdateRectTransforms>();
    int done = 0;
    force->ForceUpdateOnNextLateUpdate([&] { done++; });
    EXPECT_EQ(done, 0);
    RunFrames();
    EXPECT_EQ(done, 1);
    RunFrames(2);
    EXPECT_EQ(done, 1);
}

TEST_F(LayoutAids, APressedFaceSinksIntoItsEdge) {
    const auto button = AddRect(canvas, "Button", Place::Center({200, 80}));
    const auto face = AddRect(button, "Face");
    const auto animation = button->sceneObject()->Add<ButtonAnimation>();
    animation->surface = face;
    for (const auto [pressed, top, bottom] : {std::tuple{true, 3.f, 1.f}, {false, 0.f, 4.f}}) {
        animation->SetPressed(pressed);
        EXPECT_EQ(RectTransformExtensions::GetTop(*face), top) << pressed;
        EXPECT_EQ(face->offsetMin().y, bottom) << pressed;
        EXPECT_EQ(face->offsetMin().x, 0) << "Only the top and bottom move";
    }
}

TEST_F(LayoutAids, AGroupWiderThanItsMostIsPaddedInAndLetGoWhenItNarrows) {
    const auto column = AddColumn(canvas, "Column", Place::Center({600, 300}));
    const auto limit = column->sceneObject()->Add<UIMaxSize>();
    limit->maxWidth = 401;
    limit->maxHeight = 200;
    limit->SetEnabled(false);
    limit->SetEnabled(true);
    const auto padding = [&] { return column->sceneObject()->Get<LayoutGroup>()->padding(); };
    EXPECT_EQ(padding().left, 100) << "Half the excess, rounded up";
    EXPECT_EQ(padding().right, 100);
    EXPECT_EQ(padding().top, 50);
    EXPECT_EQ(padding().bottom, 50);

    column->uiRect()->SetSize({300, 150});
    RunFrames();
    EXPECT_EQ(padding().left, 0);
    EXPECT_EQ(padding().top, 0);
}

}  // namespace
