/*
 * Tests the small components that adjust a layout at run time: telling a view of screen turns,
 * keeping clear of the safe area, running an update late, sinking a pressed button's face and
 * limiting a group's size. Most of them are tried on a single rectangle in a bare canvas.
 * EveryFace instead goes through the app's real templates and scenes and checks each button whose
 * face is a separate picture, gathering the faults so that one run reports them together.
 */
#include "family/shell/layout/layout_aids.h"

#include <map>
#include <optional>

#include "family/shell/layout/view_supporting_orientation_change.h"
#include "game/foundation/language.h"
#include "platform/core/enum_names.h"
#include "platform/render/screen.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/layout/layout_group.h"
#include "tests/harness/app_test.h"
#include "tests/harness/child.h"
#include "tests/harness/test_scene.h"
#include "tests/platform/ui/ui_test.h"

namespace {

using LayoutAids = UiTest;

// Keeps the orientation found at each call, so that a missing or repeated call shows in the list.
class TurningView final : public ViewSupportingOrientationChange {
public:
    std::vector<ScreenOrientation> turns;

private:
    void ChangeOrientation() override { turns.push_back(orientation()); }
};

TEST_F(LayoutAids, AViewIsToldOfEachTurnOfTheScreenOnce) {
    const auto view = AddRect(canvas, "View")->sceneObject()->Add<TurningView>();
    EXPECT_TRUE(view->turns.empty()) << "It starts as the screen stands";
    // The second size is still upright, so three resizes make two turns: 720 by 1280 to portrait,
    // 800 by 1280 nothing, 1280 by 720 to landscape.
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
    // Switched off while the padding is set and on again after, so that it is the new padding that
    // gets applied.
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
    // Two more frames show that the callback is dropped after its first run and does not repeat
    // with each late update.
    RunFrames(2);
    EXPECT_EQ(done, 1);
}

TEST_F(LayoutAids, APressedFaceSinksIntoItsEdge) {
    const auto button = AddRect(canvas, "Button", Place::Center({200, 80}));
    const auto face = AddRect(button, "Face");
    const auto animation = button->sceneObject()->Add<ButtonAnimation>();
    animation->surface = face;
    // The insets add up to 4 in both states, so the face keeps its height and moves down by 3:
    // from 0 above and 4 below to 3 above and 1 below.
    for (const auto [pressed, top, bottom] : {std::tuple{true, 3.f, 1.f}, {false, 0.f, 4.f}}) {
        animation->SetPressed(pressed);
        EXPECT_EQ(RectTransformExtensions::GetTop(*face), top) << pressed;
        EXPECT_EQ(face->offsetMin().y, bottom) << pressed;
        EXPECT_EQ(face->offsetMin().x, 0) << "Only the top and bottom move";
    }
}

/// Every button whose face is a picture within it, in every screen that the app has: its scenes,
/// and the templates from which screens make dialogs and buttons on demand.
class EveryFace : public AppTest {
protected:
    // Joins the names from the root down to the object, as in "Canvas/Panel/Ok".
    static std::string PathOf(const Ref<SceneObject>& object) {
        std::string path = object->name;
        for (auto above = object->parent(); above; above = above->parent())
            path = above->name + "/" + path;
        return path;
    }

    /// Why its face does not sink into its rim while it is pressed; empty if it does.
    static std::string FaultOf(const Ref<Button>& button) {
        if (!button->sceneObject()->Get<ButtonAnimation>()) return "has no ButtonAnimation";
        const auto face = button->image->uiRect();
        const auto edges = [&] {
            return Vec2(RectTransformExtensions::GetTop(*face), face->offsetMin().y);
        };
        // The event is raised directly instead of tapping, so that inactive buttons and the
        // prototypes of templates can be tried as well. The release is raised before anything is
        // judged, which leaves a faulty button released too.
        button->onPressedChanged.Raise(true);
        const Vec2 pressed = edges();
        button->onPressedChanged.Raise(false);
        // These are the insets of ButtonAnimation: top 3 and bottom 1 while pressed, 0 and 4 at
        // rest. A face laid out with another resting inset counts as a fault as well.
        if (pressed != Vec2(3, 1) || edges() != Vec2(0, 4)) return "has a face that stays put";
        if (button->feedback.pressedScale != 1) return "shrinks as well";
        return {};
    }

    void Check(const std::string& screen, const std::vector<Ref<Button>>& buttons) {
        for (const Ref<Button>& button : buttons) {
            const Ref<Image> face = button->image;
            // A button without an image, or with the image on its own object, has no separate face
            // to sink and is not counted.
            if (!face || face->sceneObject() == button->sceneObject()) continue;
            // Counted before the check, so faulty buttons count too. A fault is kept under the
            // button's path with the first screen that showed it, so the same button met again
            // under that path is reported once.
            checked_++;
            if (const std::string fault = FaultOf(button); !fault.empty())
                faults_.try_emplace(PathOf(button->sceneObject()) + " " + fault, screen);
        }
    }

    /// A book is read by a child of its language, who has come that far.
    void BeReadyFor(const std::string& scene) {
        // A scene belongs to a language if its name is that language's enum name followed by
        // "Book", as in "US_EnglishBook". Other scenes are opened as a US English child.
        const auto languages = EnumValues<Language>();
        const auto book = std::ranges::find(
            languages, scene, [](Language language) { return EnumName(language) + "Book"; });
        const Language language = book == languages.end() ? Language::US_English : *book;
        // Starting a child is skipped while the language stays the same. Before the first scene
        // reader_ is empty, which differs from any language, so a child is started then.
        if (language != reader_) StartChild(language, {.stars = 12});
        reader_ = language;
    }

    int checked_ = 0;
    /// With the first screen that has each.
    std::map<std::string, std::string> faults_;

private:
    std::optional<Language> reader_;
};

TEST_F(EveryFace, EveryButtonsFaceSinksWhileItIsPressed) {
    for (const std::string& path : Resources::List("")) {
        // The listing covers resources of every kind; one that does not load as a template is
        // passed over.
        if (const Template made = Resources::LoadTemplate(path))
            Check(path, made.Prototype()->GetAllInChildren<Button>(Inactive::Include));
    }
    for (const int index : Scenes::buildIndexes()) {
        // Scenes from this index on belong to the tests and not to the app.
        if (index >= TestScene::firstIndex) continue;
        const std::string scene = *Scenes::NameOf(index);
        BeReadyFor(scene);
        OpenScene(scene);
        Check(scene, SceneObject::FindAll<Button>(Inactive::Include));
    }
    for (const auto& [fault, screen] : faults_) ADD_FAILURE() << screen << ": " << fault;
    // Without a lower bound the test would also pass if the search had found no buttons at all.
    EXPECT_GT(checked_, 100) << "Buttons with faces were found";
}

TEST_F(LayoutAids, AGroupWiderThanItsMostIsPaddedInAndLetGoWhenItNarrows) {
    const auto column = AddColumn(canvas, "Column", Place::Center({600, 300}));
    const auto limit = column->sceneObject()->Add<UIMaxSize>();
    limit->maxWidth = 401;
    limit->maxHeight = 200;
    // The limits were set after the component was added; switching it off and on makes it apply
    // them.
    limit->SetEnabled(false);
    limit->SetEnabled(true);
    const auto padding = [&] { return column->sceneObject()->Get<LayoutGroup>()->padding(); };
    // The column is 600 by 300 and may be 401 by 200. The excess in width is 199, half of it 99.5,
    // so 100 on each side; in height it is 100, so 50 above and below.
    EXPECT_EQ(padding().left, 100) << "Half the excess, rounded up";
    EXPECT_EQ(padding().right, 100);
    EXPECT_EQ(padding().top, 50);
    EXPECT_EQ(padding().bottom, 50);

    // Now smaller than both limits, so the padding that was added has to go again.
    column->uiRect()->SetSize({300, 150});
    RunFrames();
    EXPECT_EQ(padding().left, 0);
    EXPECT_EQ(padding().top, 0);
}

}  // namespace
