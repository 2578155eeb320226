/*
 * Shows and hides views in small scenes and steps the app's time forward to check what is on
 * screen midway and at the end. The spinner tests load a ready scene, while the others build one
 * in a callback from a canvas, views and the components that link them. A plain view switches its
 * object on and off at once; an animated one needs time to pass before its final state can be
 * checked.
 */
#include "platform/scene/template.h"
#include "platform/ui/widgets/widgets.h"
#include "services/views/spinners/spinner.h"
#include "services/views/spinners/spinner_view.h"
#include "services/views/view_animator.h"
#include "services/views/view_compositor.h"
#include "services/views/view_controls.h"
#include "tests/harness/app_test.h"

namespace {

using namespace orvo::ViewSystem;
using namespace Quillnest::Views::Spinners;
using ViewsTest = AppTest;

Ref<View> AddView(const UiParent& parent, bool visible) {
    const auto view = AddRect(parent, "View")->sceneObject()->Add<View>();
    view->invisibleOnStart = !visible;
    return view;
}

TEST_F(ViewsTest, ASpinnerFadesAndStaysUntilEverySourceLetsGo) {
    OpenScene("Spinners");
    const auto large = Target::Find("Large");
    const auto view = large->Get<SpinnerView>();
    const auto group = large->Get<CanvasGroup>();
    EXPECT_EQ(Target::Find("Corner")->GetInChildren<CanvasGroup>()->alpha(), 1);
    EXPECT_NO_THROW(Target("Work").ReachablePoint());

    // Sources are told apart by address, so two zeros count as two. "first" is added twice yet let
    // go once below, after which "second" alone keeps the spinner up.
    const int first = 0, second = 0;
    for (const int* source : {&first, &first, &second}) view->SetVisible(true, source);
    RunFor(0.2);
    // A full fade takes about 0.4 seconds, so 0.2 gives half; the next 0.25 takes it past the end.
    EXPECT_NEAR(group->alpha(), 0.5, 0.05);
    view->SetVisible(false, &first);
    RunFor(0.25);
    EXPECT_EQ(group->alpha(), 1);
    EXPECT_ANY_THROW(Target("Work").ReachablePoint());

    view->SetVisible(false, &second);
    RunFor(0.2);
    view->SetVisible(true, &second);
    RunFor(0.1);
    // The fade turns round where it stands: 0.2 seconds down from 1 gives 0.5, and 0.1 up adds
    // 0.25.
    EXPECT_NEAR(group->alpha(), 0.75, 0.1);
    view->SetVisible(false, &second);
    RunFor(0.4);
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_NO_THROW(Target("Work").ReachablePoint());
}

TEST_F(ViewsTest, ASpinnersItemsGoRoundASlotAtATime) {
    OpenScene("Spinners");
    const auto items = Target::Find("Large")->GetInChildren<Spinner>()->items;
    RunFor(0.53);
    std::vector<Vec2> slots;
    for (const auto& item : items) slots.push_back(item->anchorMin());
    for (std::size_t step = 1; step <= 2; step++) {
        RunFor(0.6);
        // After one step item 0 must stand where item 1 stood, and the last item wraps round to
        // slot 0.
        for (std::size_t i = 0; i < items.size(); i++)
            EXPECT_EQ(items[i]->anchorMin(), slots[(i + step) % slots.size()]);
    }
    // Without this, items that shared one place would pass the loop above.
    EXPECT_NE(slots[0], slots[1]);
}

TEST_F(ViewsTest, AToggleShowsAPlainViewAndItsOverlayHidesIt) {
    Ref<View> view;
    Ref<Toggle> toggle;
    OpenScene([&] {
        const auto canvas = CreateCanvas("Canvas");
        toggle = AddToggle(canvas, "Toggle", Place::Top({200, 72}));
        view = AddView(canvas, false);
        view->sceneObject()->Add<ViewOverlay>()->overlay =
            AddTextButton(view, "Overlay", Place::Center({200, 72}));
        const auto toggler = canvas->sceneObject()->Add<ViewToggler>();
        toggler->target = view;
        toggler->toggle = toggle;
    });
    int changes = 0;
    view->onVisibleChange.Subscribe(view, [&] { changes++; });
    EXPECT_FALSE(view->sceneObject()->activeSelf());

    Tap("Toggle");
    EXPECT_TRUE(view->visible());
    Tap("Overlay");
    EXPECT_FALSE(view->sceneObject()->activeSelf());
    EXPECT_FALSE(toggle->isOn());
    // One change for showing and one for hiding: the toggle switched off by the overlay must not
    // cause a third.
    EXPECT_EQ(changes, 2);
}

TEST_F(ViewsTest, HandlersAnimateAndCarryOtherViewsAlong) {
    using Mode = ViewCompositor::ViewComposite::Mode;
    Ref<View> view, follower, rival;
    Ref<SceneObject> panel;
    OpenScene([&] {
        const auto canvas = CreateCanvas("Canvas");
        view = AddView(canvas, false);
        follower = AddView(canvas, false);
        rival = AddView(canvas, true);
        panel = AddRect(view, "Panel")->sceneObject();
        AddPopAnimator(view->sceneObject(), panel);
        const auto compositor = view->sceneObject()->Add<ViewCompositor>();
        compositor->includes = {{follower, Mode::ForceState}};
        compositor->excludes = {{rival, Mode::RespectState}};
    });
    for (const bool visible : {true, false}) {
        view->SetVisible(visible);
        RunFor(0.5);
        EXPECT_FLOAT_EQ(panel->localScale().x, visible ? 1 : 0);
        EXPECT_EQ(follower->sceneObject()->activeSelf(), visible);
        // The rival starts visible, so it must step aside and then come back once the view is
        // hidden.
        EXPECT_EQ(rival->sceneObject()->activeSelf(), !visible);
    }
}

}  // namespace
