/*
 * Checks which element a touch reaches and which listeners hear of it. Picking depends on sibling
 * order, canvas sorting, masks, groups, scale, camera and image transparency, and the tests vary
 * these one or a few at a time. A tap by name throws when its target can't be reached, while a tap
 * on a Spot or a screen position simply lands on whatever is there; tests that expect a miss
 * therefore use places. Pairs of floats between 0 and 1 are fractions of the screen, and
 * Target::AtScreenPoint takes pixels.
 */
#include "platform/input/touches.h"
#include "platform/ui/graphics/mask.h"
#include "platform/ui/pointer/pointer_events.h"
#include "tests/platform/ui/ui_test.h"

namespace {

using PointerTest = UiTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(PointerTest, AButtonThatIsCoveredOrShutOffTakesNoTouch) {
    const auto group = AddGroup(canvas, "Group");
    const auto page = AddRect(group, "Page")->sceneObject()->Add<Canvas>();
    const auto window = AddRect(page, "Window", Place::Left({100, 100}));
    const auto mask = window->sceneObject()->Add<Mask>();
    // The window spans x from 0 to 100 and the button's centre lies at 450, outside it. The button
    // can thus be reached only while the window's mask is disabled.
    const auto button = AddButton(window, "Go", Place::Center({200, 100}, {400, 0}));
    const auto panel = AddDimmer(canvas, "Panel");
    const auto above = CreateCanvas("Above", {.sortingOrder = 1});
    AddHitArea(above, "Shield");

    // Each entry turns one obstacle on or off and must undo itself fully, since the next entry
    // relies on a clear way to the button.
    const std::pair<const char*, std::function<void(bool)>> obstacles[] = {
        {"a later sibling", [&](bool on) { panel->sceneObject()->SetActive(on); }},
        {"a higher canvas", [&](bool on) { above->sortingOrder = on ? 1 : -1; }},
        {"its disabled canvas", [&](bool on) { page->SetEnabled(!on); }},
        {"the disabled outer canvas", [&](bool on) { canvas->SetEnabled(!on); }},
        {"a mask", [&](bool on) { mask->SetEnabled(on); }},
        {"a group that lets touches by", [&](bool on) { group->blocksTouches = !on; }},
        {"an idle group", [&](bool on) { group->interactable = !on; }},
        {"being idle itself", [&](bool on) { button->SetInteractable(!on); }},
        {"a scale of zero", [&](bool on) { button->sceneObject()->SetLocalScale(on ? 0 : 1); }},
    };
    // Several obstacles are in force from the setup, so they are all cleared before being tried
    // singly.
    for (const auto& [name, set] : obstacles) set(false);
    for (const auto& [name, set] : obstacles) {
        SCOPED_TRACE(name);
        heard.clear();
        set(true);
        Tap(Spot(button));
        EXPECT_THAT(heard, IsEmpty());
        set(false);
        Tap("Go");
        EXPECT_THAT(heard, ElementsAre("Go"));
    }
}

TEST_F(PointerTest, TheHarnessRefusesAButtonThatCannotBeReached) {
    const auto group = AddGroup(AddPanel(canvas, "Panel", {}), "Group");
    AddButton(group, "Go");
    const auto dimmer = AddDimmer(canvas, "Dimmer");
    EXPECT_THROW(Tap("Go"), Error);
    dimmer->pickable = false;
    EXPECT_NO_THROW(Tap("Go"));
    // The group no longer takes touches, so the tap falls through to the panel behind it, and the
    // button counts as unreachable.
    group->blocksTouches = false;
    EXPECT_THROW(Tap("Go"), Error);
}

TEST_F(PointerTest, SortingAndGroupsCanBeOverriddenFromWithin) {
    const auto outer = AddGroup(canvas, "Outer");
    outer->blocksTouches = outer->interactable = false;
    const auto inner = AddGroup(outer, "Inner");
    inner->ignoresParentGroups = true;
    const auto lifted = inner->sceneObject()->Add<Canvas>();
    // The order has no effect until the canvas overrides sorting. Before that, the dimmer, a later
    // sibling of the outer group, lies on top and takes the tap.
    lifted->sortingOrder = 5;
    const auto button = AddButton(inner, "Go");
    AddDimmer(canvas, "Dimmer");

    Tap(Spot(button));
    EXPECT_THAT(heard, IsEmpty());
    lifted->SetOverridesSorting(true);
    Tap(Spot(button));
    EXPECT_THAT(heard, ElementsAre("Go"));
    canvas->SetEnabled(false);
    // Disabling the root canvas also silences the nested one, although that is sorted on its own.
    EXPECT_FALSE(Ui::Pick({640, 360}));
}

TEST_F(PointerTest, TwoFingersDragTwoThingsAtOnce) {
    const auto addPiece = [&](const char* name, float x) {
        const auto piece = AddImage(canvas, name, Place::Center({100, 100}, {x, 0}))->sceneObject();
        piece->Add<PointerEvents>()->onDrag.Subscribe(
            piece, [piece](const PointerEvent& event) { piece->SetPosition(event.position); });
        // The piece follows event.position directly, which works because world units on this
        // canvas are screen pixels.
        return piece;
    };
    const auto left = addPiece("Left", -300), right = addPiece("Right", 300);

    FingerDown("Left", 0);
    FingerDown("Right", 1);
    RunFrames();
    // They cross over, each finger landing on the other's piece.
    FingerMove(Target::AtScreenPoint({940, 360}), 0);
    FingerMove(Target::AtScreenPoint({340, 360}), 1);
    RunFrames();
    // A drag stays with the piece it started on, whatever lies under the finger later. Picking
    // anew on each move would swap the two.
    EXPECT_THAT(left->position(), IsAbout(940, 360));
    EXPECT_THAT(right->position(), IsAbout(340, 360));

    // Lifting one finger ends its own drag alone; the other piece still moves.
    FingerUp(0);
    FingerMove(Target::AtScreenPoint({100, 100}), 1);
    RunFrames();
    EXPECT_THAT(left->position(), IsAbout(940, 360));
    EXPECT_THAT(right->position(), IsAbout(100, 100));
}

TEST_F(PointerTest, EventsRiseToTheFirstListenerOfTheirKind) {
    const auto table = AddRect(canvas, "Table")->sceneObject()->Add<PointerEvents>();
    const auto card =
        AddRect(table, "Card", Place::Center({200, 200}))->sceneObject()->Add<PointerEvents>();
    AddImage(card, "Picture", Place::Fill());
    Hear(table->onDown, "table down");
    Hear(table->onEnter, "table enter");
    Hear(table->onBeginDrag, "table drag");
    Hear(table->onEndDrag, "table drop");
    Hear(card->onDown, "down");
    Hear(card->onUp, "up");
    Hear(card->onClick, "click");
    Hear(card->onExit, "exit");

    Tap("Card");
    // The card has no listener for enter, so that event rises to the table. Down has one on the
    // card and stops there.
    EXPECT_THAT(heard, ElementsAre("table enter", "down", "up", "click", "exit"));

    heard.clear();
    Drag("Card", Spot(card, {60, 0}));
    // The finger lifts at 60 from the centre, still on the card, whose half width is 100. There is
    // no click even so, because a drag has begun. The up comes before the drop.
    EXPECT_THAT(heard,
                ElementsAre("table enter", "down", "table drag", "up", "table drop", "exit"));

    heard.clear();
    // Passing on the down hands the press to the table as well, after which the card hears neither
    // up nor click. Exit doesn't depend on the press and still arrives.
    card->onDown.Subscribe(card, [](const PointerEvent& event) { event.PassOn(); });
    Tap("Card");
    EXPECT_THAT(heard, ElementsAre("table enter", "down", "table down", "exit"));
}

TEST_F(PointerTest, AListenerMayThrowOrDestroyItsObject) {
    const auto events = AddHitArea(canvas, "Trap")->sceneObject()->Add<PointerEvents>();
    // The canvas owns the subscription, not the object being destroyed. The object vanishes during
    // its own event, and the moves and the lift of the same drag must then cope with a missing
    // target.
    events->onDown.Subscribe(canvas, [events] {
        events->sceneObject()->DestroyNow();
        throw Error("sprung");
    });
    // The expected error has to be announced before the drag that causes it.
    ExpectError("sprung");
    Drag({0.5f, 0.5f}, {0.7f, 0.5f});

    AddButton(canvas, "Go");
    Tap("Go");
    EXPECT_THAT(heard, ElementsAre("Go"));
}

TEST_F(PointerTest, ATurnedPageIsPickedWhereAPerspectiveCameraShowsIt) {
    const Ref<Camera> camera = AddCamera({3000, 0, -800});
    camera->orthographic = false;
    const auto book = SceneObject::Create("Book")->Add<Canvas>(Canvas::Mode::World, camera);
    book->sceneObject()->SetPosition(3000, 0);
    // Pivoted moves the pivot without moving the rectangle, so the page hinges on its left edge at
    // the book's centre, like a page on a spine.
    const auto page =
        AddImage(book, "Page", Place::Center({400, 500}, {200, 0}).Pivoted(Anchors::left));
    const auto corner = AddButton(page, "Corner", Place::TopRight({60, 60}));
    // Taken before the page turns, so it keeps the old place on the screen. At 140 degrees the
    // page points to the left, and a tap on the old place must miss.
    const Target whenFlat = Spot(corner);

    page->sceneObject()->SetLocalEulerAngles({0, 140, 0});
    EXPECT_LT(Ui::ScreenPointOf(corner->sceneObject())->x, 640);
    Tap(whenFlat);
    EXPECT_THAT(heard, IsEmpty());
    Tap("Corner");
    EXPECT_THAT(heard, ElementsAre("Corner"));

    // The camera stands at z = -800, so the book is now behind it. A projection that ignored this
    // could still map the page onto the screen.
    book->sceneObject()->SetPosition(Vec3(3000, 0, -1600));
    page->sceneObject()->SetLocalEulerAngles({});
    EXPECT_FALSE(Ui::Pick({600, 360}) || Ui::Pick({680, 360})) << "It is behind the camera";
}

TEST_F(PointerTest, AnImageCanLetTouchesThroughItsClearParts) {
    const auto disc =
        AddImage(canvas, "Disc", Place::Center({200, 200}), {.sprite = "basic/shapes/circle"});
    // The disc's rectangle reaches to 740, 460 and contains this point, but the point is 90 right
    // and 90 up from the centre, about 127 away and outside the radius of 100.
    const Vec2 nearCorner{730, 450};
    EXPECT_TRUE(Ui::Pick(nearCorner));
    disc->alphaHitThreshold = 0.1f;
    EXPECT_FALSE(Ui::Pick(nearCorner));
    EXPECT_TRUE(Ui::Pick({730, 360}));
}

TEST_F(PointerTest, GesturesLeaveTouchesOnTheUiAloneUnlessAsked) {
    const auto panel = AddPanel(canvas, "Panel", {});
    Touches::onTouchStart.Subscribe(canvas, [this](const Touch& touch) {
        heard.push_back(touch.pickedUiElement ? touch.pickedUiElement->name : "world");
    });
    // This first tap leaves no entry, since by default a touch on the UI isn't reported. With
    // uiCompatibility off, the same tap is reported along with the element it picked.
    Tap("Panel");
    Tap({0.05f, 0.05f});
    Touches::settings().uiCompatibility = false;
    Tap("Panel");
    EXPECT_THAT(heard, ElementsAre("world", "Panel"));
}

}  // namespace
