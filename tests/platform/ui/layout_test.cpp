/*
 * Checks the sizes and positions that rows, columns, grids and fitters give to their children, and
 * the sizes they take from them. Changes are normally picked up when frames run, so RunFrames
 * stands between a change and its check; Layout::Rebuild gives the result at once, even during
 * assembly. The expected numbers assume a canvas of 1280 by 720 with y pointing up, so a column
 * filling from the top counts down from 720.
 */
#include "platform/scene/template.h"
#include "platform/ui/layout/fitters.h"
#include "platform/ui/layout/layout_element.h"
#include "tests/platform/ui/ui_test.h"

namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, ARowGrantsMinimumThenPreferredThenFlexibleSizes) {
    const auto row =
        AddRow(canvas, "Row", Place::BottomLeft({500, 100}),
               {.spacing = 10, .padding = Margins::All(20), .alignment = Anchors::top});
    const auto fixed = AddRect(row, "Fixed", {});
    fixed->Get<LayoutElement>()->SetOptions({.minWidth = 100, .minHeight = 30});
    const auto soft = AddRect(row, "Soft", Place::Sized(200, 40));
    const auto rest = AddRect(row, "Rest", Place::Rest());
    RunFrames();
    // Of the 500 wide, padding takes 40 and the two gaps 20, leaving 440: 100 for the minimum, 200
    // for the preferred size and the remaining 140 for "Rest". Tops align at 100 - 20 = 80, so a
    // height of 30 puts the lower edge at 50.
    EXPECT_THAT(fixed->worldBounds().min, IsAbout(20, 50));
    EXPECT_THAT(soft->worldBounds().min, IsAbout(130, 40));
    EXPECT_THAT(rest->size(), IsAbout(140, 60));

    // Now 260 - 40 - 20 = 200 is left. The minimum of 100 is met first, "Soft" gets the other 100
    // of its preferred 200, and nothing remains to share out.
    row->uiRect()->SetWidth(260);
    RunFrames();
    EXPECT_THAT(fixed->size(), IsAbout(100, 30));
    EXPECT_THAT(soft->size(), IsAbout(100, 40));
    EXPECT_EQ(rest->width(), 0);
}

TEST_F(LayoutTest, ChildrenAreArrangedAgainWhenTheyChangeUntilTheGroupIsDisabled) {
    const auto column = AddColumn(canvas, "Column", Place::Top({100, 0}));
    const auto first = AddRect(column, "First", Place::Wide(50));
    const auto second = AddRect(column, "Second", Place::Wide(30));
    const auto badge = AddRect(column, "Badge", Place::Center({10, 10}));
    badge->Get<LayoutElement>()->SetOptions({.ignoresLayout = true});
    const auto topOfSecond = [&] {
        RunFrames();
        // The distance from the top of the screen, which equals the height of whatever the column
        // places before "Second".
        return 720 - second->worldBounds().max.y;
    };

    EXPECT_EQ(topOfSecond(), 50);
    // 50 + 30. The badge ignores the layout and adds nothing.
    EXPECT_EQ(column->uiRect()->height(), 80);
    first->Get<LayoutElement>()->SetMinHeight(70);
    EXPECT_EQ(topOfSecond(), 70);
    first->sceneObject()->SetAsLastSibling();
    EXPECT_EQ(topOfSecond(), 0);
    first->sceneObject()->SetAsFirstSibling();
    EXPECT_EQ(topOfSecond(), 70);
    first->sceneObject()->SetActive(false);
    EXPECT_EQ(topOfSecond(), 0);
    first->sceneObject()->SetActive(true);
    EXPECT_EQ(topOfSecond(), 70);
    // Once the column is disabled, "Second" must keep its place at 70 even though the child above
    // it is gone.
    column->SetEnabled(false);
    first->sceneObject()->Destroy();
    RunFrames();
    EXPECT_EQ(topOfSecond(), 70);
}

TEST_F(LayoutTest, APanelGrowsWithItsWrappedTextAndCanBeReadDuringAssembly) {
    Ref<ColumnLayout> panel;
    Ref<Label> label;
    float oneLine = 0;
    Assemble([&] {
        panel = AddColumnPanel(canvas, "Panel", Place::Center({400, 0}));
        label = AddLabel(panel, "Text", {}, {.text = "One line"});
        // No frame runs during assembly, so the height below can be read only after this explicit
        // rebuild.
        Layout::Rebuild(panel->sceneObject());
        oneLine = panel->uiRect()->height();
        EXPECT_EQ(label->block().lineCount(), 1);
        EXPECT_GT(oneLine, panel->padding().total().y + Theme::textSize);
    });

    label->SetText("A text that is a good deal too long for one line of this panel");
    RunFrames();
    EXPECT_EQ(label->block().lineCount(), 3);
    EXPECT_EQ(label->fontSize(), Theme::textSize);
    // Going from one line to three adds two line heights, while the padding cancels out in the
    // difference.
    EXPECT_NEAR(panel->uiRect()->height() - oneLine, 2 * Theme::textSize * Font::lineHeight, 1);
}

TEST_F(LayoutTest, ARowThatLeavesSizesAloneSeesThoseThatFittersGive) {
    const auto row = AddRow(canvas, "Row", {}, {.spacing = 5, .controlsWidth = false});
    const auto a = AddLabel(row, "A", {}, {.text = "wide words"});
    const auto b = AddLabel(row, "B", {}, {.text = "i"});
    // The labels must get their widths from their text before the row places them. In the other
    // order, the gap and the row's own width would rest on outdated sizes.
    Layout::Rebuild(row->sceneObject());

    EXPECT_NEAR(a->uiRect()->width(), a->block().preferredSize().x, 1.1f);
    EXPECT_EQ(b->uiRect()->worldBounds().min.x - a->uiRect()->worldBounds().max.x, 5);
    EXPECT_EQ(row->uiRect()->width(), a->uiRect()->width() + 5 + b->uiRect()->width());
}

TEST_F(LayoutTest, AGridTakesAsManyColumnsAsFit) {
    const auto grid = AddGrid(canvas, "Grid", Place::TopLeft({320, 0}),
                              {.cellSize = {100, 50}, .spacing = {10, 20}});
    Ref<UiRect> last;
    for (int i = 0; i < 5; ++i) last = AddRect(grid, "Cell");
    RunFrames();
    // Three columns need 3 * 100 + 2 * 10 = 320 and just fit. Five cells make two rows, 2 * 50 +
    // 20 = 120 high, with the last cell in the second column at x = 110.
    EXPECT_EQ(grid->uiRect()->height(), 120);
    EXPECT_THAT(last->worldBounds().min, IsAbout(110, 600));

    grid->SetColumns(2);
    RunFrames();
    EXPECT_EQ(grid->uiRect()->height(), 190);
    // Two columns take 210 of the 320, and the spare 110 is split evenly, so the first column
    // starts at 55. The third row ends 190 below the top, at 530.
    EXPECT_THAT(last->worldBounds().min, IsAbout(55, 530));
}

TEST_F(LayoutTest, AnAspectFitterFollowsItsParentAndSoDoesWhatItHolds) {
    const auto frame = AddRect(canvas, "Frame", Place::Center({400, 400}));
    const auto video = AddRow(frame, "Video", Place::Fill());
    const auto fitter = video->sceneObject()->Add<AspectFitter>(2.f);
    const auto inner = AddRect(video, "Inner", Place::Rest());
    RunFrames();
    EXPECT_THAT(inner->size(), IsAbout(400, 200));
    frame->SetHeight(100);
    RunFrames();
    // With a ratio of 2, fitting inside 400 by 100 is limited by the height and gives 200 by 100.
    // Covering the same frame is decided by the width and gives 400 by 200.
    EXPECT_THAT(inner->size(), IsAbout(200, 100));
    fitter->SetMode(AspectFitter::Mode::CoverParent);
    RunFrames();
    EXPECT_THAT(inner->size(), IsAbout(400, 200));
}

}  // namespace
