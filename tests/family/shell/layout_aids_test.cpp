#include "family/shell/layout/layout_aids.h"

#include "platform/ui/layout/layout_group.h"
#include "tests/platform/ui/ui_test.h"

namespace {

using LayoutAids = UiTest;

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
