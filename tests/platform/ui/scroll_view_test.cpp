/*
 * Checks how scroll views and snap lists move under a finger, after it lifts and when moved by
 * code. Twenty rows of 100 in a view of 400 leave 1600 to scroll. The offset is 0 at the top,
 * grows as the list moves up and turns negative when it is pulled past its start. Motion goes on
 * after a release, so tests let time run before checking where the list rests.
 */
#include "platform/ui/controls/snap_list.h"
#include "tests/platform/ui/ui_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Twenty rows of 100 in a view 400 high.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        for (int i = 0; i < 20; ++i) AddButton(view->content, std::to_string(i), Place::Wide(100));
        RunFrames();
    }

    float scrolled() const { return view->content->anchoredPosition().y; }

    // Initialized before the constructor's body runs, which fills it with rows, and after the base
    // class, which provides the canvas.
    Ref<ScrollView> view =
        AddScrollList(canvas, "List", Place::Center({300, 400}), {.spacing = 0, .padding = {}});
};

TEST_F(ScrollViewTest, AFlickOverAButtonGlidesOnWithoutClicking) {
    // The centre of row 3 starts 150 below the middle of the view, so the finger travels 300 in
    // 0.3 seconds and lets go at speed.
    Drag("3", Spot(view, {0, 150}), 0.3);
    const float atRelease = scrolled();
    EXPECT_NEAR(atRelease, 300, 40);
    RunFor(5);
    EXPECT_GT(scrolled(), atRelease + 200);
    EXPECT_EQ(view->velocity(), Vec2{});
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ScrollViewTest, AFingerStopsTheGlide) {
    view->SetVelocity({0, 1000});
    RunFor(0.2);
    FingerDown("List");
    RunFrames();
    const float held = scrolled();
    RunFor(0.5);
    EXPECT_GT(held, 100);
    EXPECT_EQ(scrolled(), held);
}

TEST_F(ScrollViewTest, PastItsEndItResistsAndSpringsBack) {
    for (const bool elastic : {true, false}) {
        view->elastic = elastic;
        FingerDown("0");
        RunFrames();
        FingerMove("3");
        RunFrames();
        // The finger pulls 300 past the start. An elastic list gives way by more than 50 but less
        // than 200, and a rigid one stays at 0.
        EXPECT_EQ(scrolled() < -50, elastic);
        EXPECT_GT(scrolled(), -200);
        FingerUp();
        RunFor(2);
        EXPECT_EQ(scrolled(), 0);
    }
}

TEST_F(ScrollViewTest, ThePositionCountsFromTheBottomOfTheContentAsItIsNow) {
    EXPECT_EQ(view->normalizedPosition().y, 1);
    // The centre of row 4 is 450 below the top of a view 400 high, so it can't be tapped.
    EXPECT_THROW(Tap("4"), Error);

    AddButton(view->content, "New", Place::Wide(100));
    // No frame has run since the row was added, so the position must be worked out from the new
    // content: 21 * 100 - 400 = 1700.
    view->SetVerticalPosition(0);
    EXPECT_EQ(scrolled(), 1700);
    Tap("New");
    EXPECT_THAT(heard, ElementsAre("New"));

    Input::PostScroll({0, 100});
    RunFrames();
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(ScrollViewTest, AListWithinPassesOnDragsAcrossItsDirection) {
    const auto inner =
        AddScrollList(view->content, "Inner", Place::Wide(200), {.horizontal = true});
    inner->sceneObject()->SetAsFirstSibling();
    AddImage(inner->content, "Long", Place::Sized(2000, 100));
    // With inertia, a list would glide on after the lift and blur which of the two took the drag.
    inner->inertia = view->inertia = false;
    RunFrames();

    Drag("Inner", Spot(inner, {-100, 0}));
    EXPECT_LT(inner->content->anchoredPosition().x, -80);
    EXPECT_EQ(scrolled(), 0);
    Drag("Inner", Spot(inner, {0, 80}));
    EXPECT_GT(scrolled(), 60);
}

using SnapListTest = UiTest;

TEST_F(SnapListTest, ComesToRestOnAnEntry) {
    const auto list = AddHitArea(canvas, "Wheel")->sceneObject()->Add<SnapList>();
    list->content = AddRect(list, "Content", Place::LeftStrip(0));
    std::vector<Ref<UiRect>> entries;
    for (int i = 0; i < 4; ++i) entries.push_back(list->AddEntry({300, 300}, 20, 30));
    list->JumpTo(entries[0]);

    // The finger moves 0.2 * 1280 = 256 pixels, less than the width of one entry, so the list has
    // to travel on by itself to centre the second one.
    Drag({0.5f, 0.5f}, {0.3f, 0.5f}, 1);
    RunFor(2);
    EXPECT_EQ(list->nearestEntry(), entries[1]);
    EXPECT_THAT(entries[1]->sceneObject()->position(), IsAbout(640, 360));

    list->SnapTo(entries[3]);
    RunFor(0.1);
    EXPECT_LT(list->velocity().x, 0);
    RunFor(2);
    EXPECT_THAT(entries[3]->sceneObject()->position(), IsAbout(640, 360));
}

}  // namespace
