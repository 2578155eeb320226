/*
 * Drives buttons, toggles, sliders, dropdowns, text fields and the native dialog with simulated
 * fingers and checks the state and notices that follow. A clicked button puts its name in the
 * fixture's heard, and Hear adds a chosen word when an event fires, so one list shows both what
 * happened and in which order. After the separate finger calls frames must run before the result
 * is checked, while Tap and Drag can be checked straight away.
 */
#include "platform/scene/template.h"
#include "platform/ui/native_dialog.h"
#include "tests/platform/ui/ui_test.h"

namespace {

using ControlsTest = UiTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ControlsTest, AButtonGivesUnderTheFingerAndClicksOnlyIfItLiftsThere) {
    const auto button = AddButton(canvas, "Go");
    const Sprite resting = button->image->sprite();
    button->pressedSprite = "ui/widgets/row";

    FingerDown("Go");
    RunFor(0.2);
    EXPECT_LT(button->drawnScale(), 1);
    EXPECT_EQ(button->image->sprite(), button->pressedSprite);
    EXPECT_EQ(Control::selected(), button);

    // A second finger pressing and lifting on the button must not click it while the first still
    // holds it. The first then leaves, which restores scale and sprite, and lifts elsewhere, so
    // heard stays empty.
    FingerDown("Go", 1);
    RunFrames();
    FingerUp(1);
    FingerMove({0.1f, 0.1f});
    RunFor(0.5);
    EXPECT_EQ(button->drawnScale(), 1);
    EXPECT_EQ(button->image->sprite(), resting);
    FingerUp();
    RunFrames();
    EXPECT_THAT(heard, IsEmpty());

    // At its very edge, from which the squash draws it away.
    FingerDown(Spot(button, {98, 0}));
    RunFor(0.2);
    FingerUp();
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("Go"));
}

TEST_F(ControlsTest, AButtonHiddenWhilePressedWorksWhenItIsBack) {
    const auto button = AddButton(canvas, "Go");
    FingerDown("Go");
    RunFrames();
    // The finger lifts while the button is inactive, so the press has to be forgotten without an
    // ordinary release. Otherwise isPressed would still be true when the button returns.
    button->sceneObject()->SetActive(false);
    FingerUp();
    RunFrames();
    button->sceneObject()->SetActive(true);
    EXPECT_FALSE(button->isPressed());
    Tap("Go");
    EXPECT_THAT(heard, ElementsAre("Go"));
}

TEST_F(ControlsTest, AToggleTellsOfChangesOnly) {
    const auto toggle = AddToggle(canvas, "Music", {}, {.text = "Music"});
    std::vector<bool> values;
    toggle->onValueChanged.Subscribe(canvas, [&](bool on) { values.push_back(on); });
    RunFrames();
    Tap("Music/Label");
    EXPECT_TRUE(toggle->checkMark->isActiveAndEnabled());
    toggle->SetOn(true);
    toggle->SetOn(false);
    EXPECT_FALSE(toggle->checkMark->isActiveAndEnabled());
    EXPECT_THAT(values, ElementsAre(true, false));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    const auto slider = AddSlider(canvas, "Stars", Place::Center({452, 0}),
                                  {.range = {.min = 10, .max = 20, .wholeNumbers = true}});
    Tap(Spot(slider, {-75, 0}));
    // The handle travels 400 units, so -75 is 0.3125 of the way and gives 13.125, rounded to 13.
    // The handle then sits at the rounded value, 0.3 of the way or x = 560, not under the finger
    // at 565.
    EXPECT_EQ(slider->value(), 13);
    EXPECT_THAT(slider->handle->sceneObject()->position(), IsAbout(560, 360));
    Drag("Stars", {0.99f, 0.1f});
    EXPECT_EQ(slider->value(), 20);

    Hear(slider->onValueChanged, "changed");
    // 99 is clamped to 20, which the slider already holds, so no event fires. -1 is clamped to 10
    // and accounts for the single "changed".
    slider->SetValue(99);
    slider->SetValue(-1);
    EXPECT_EQ(slider->value(), 10);
    EXPECT_THAT(heard, ElementsAre("changed"));
}

TEST_F(ControlsTest, ADropdownOpensOverEverythingAndClosesOnAnyTap) {
    const auto dropdown =
        AddDropdown(canvas, "Language", Place::Bottom({}, 10), {"Norsk", "Suomi"});
    const auto behind = AddButton(canvas, "Behind", Place::Fill({.bottom = 100}));
    Hear(dropdown->onValueChanged, "changed");

    Tap("Language");
    // Spot aims at a place and doesn't mind what covers it, whereas a tap by name throws if the
    // target can't be reached. The open dropdown takes this tap and closes, and "Behind" is never
    // heard.
    Tap(Spot(behind));
    EXPECT_FALSE(dropdown->isOpen());
    Tap("Language");
    Tap("Option: Suomi");
    EXPECT_FALSE(dropdown->isOpen());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(dropdown->caption->text(), "Suomi");
    EXPECT_THAT(heard, ElementsAre("changed"));

    Tap("Language");
    // Destroyed while open, the dropdown must take its cover along, or the tap by name below would
    // throw.
    dropdown->sceneObject()->DestroyNow();
    Tap("Behind");
}

TEST_F(ControlsTest, TheCopyOfAFormHasControlsOfItsOwn) {
    OpenScene("Widgets");
    const Ref<SceneObject> form = SceneObject::Find("Form");
    const Ref<SceneObject> copy =
        Clone(form, CreateCanvas("Above", {.sortingOrder = 1})->sceneObject());
    UiRect::Of(copy)->SetPlace(Place::Center({580, 560}));
    RunFrames();

    Tap("Form(Clone)/Name");
    Type("Ida");
    EXPECT_EQ(copy->GetInChildren<TextInput>()->label->text(), "Ida");
    EXPECT_EQ(form->GetInChildren<TextInput>()->label->text(), "");
}

TEST_F(ControlsTest, TheNativeDialogCoversEverythingAndOutlastsScenes) {
    NativeDialog::Show({.title = "Replaced", .neutral = {{"Never", {}}}});
    NativeDialog::Show({.title = "No room",
                        .message = std::string(2000, 'm'),
                        .positive = {{"Retry", [this] {
                                          heard.push_back("retry");
                                          // Showing a dialog from inside a button's callback must
                                          // survive the closing of the dialog that was tapped, so
                                          // the new title is current afterwards.
                                          NativeDialog::Show({.title = "Still no room"});
                                      }}}});
    OpenScene([this] {
        canvas = CreateCanvas("Later", {.sortingOrder = 32'000});
        AddButton(canvas, "Go", Place::Fill());
    });
    EXPECT_FALSE(Target::Find("Neutral"));

    // This corner lies over "Go", which fills a canvas sorted at 32,000. That "Go" isn't heard
    // shows the dialog is still above it.
    Tap({0.02f, 0.02f});
    Tap("Positive");
    EXPECT_THAT(heard, ElementsAre("retry"));
    EXPECT_EQ(NativeDialog::current()->title, "Still no room");

    NativeDialog::Dismiss();
    EXPECT_FALSE(NativeDialog::isShowing());
    Tap("Go");
    EXPECT_THAT(heard, ElementsAre("retry", "Go"));
}

}  // namespace
