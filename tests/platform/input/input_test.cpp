/*
 * Posts raw finger and key events and checks which touch events come out of them. The fixture
 * writes each start, tap and lift into one list of lines, so the tests see their order, finger
 * index and position together. Posted events take effect in the frames that are run afterwards.
 */
#include "platform/input/touches.h"
#include "tests/harness/app_test.h"

using testing::ElementsAre;

namespace {

class InputTest : public AppTest {
protected:
    InputTest() {
        for (const auto& [event, name] : {std::pair{&Touches::onTouchStart, "start"},
                                          {&Touches::onTap, "tap"},
                                          {&Touches::onTouchUp, "up"}}) {
            event->Subscribe(AppLifetime(), [this, name](const Touch& touch) {
                heard.push_back(
                    fmt::format("{} {} at {}", name, touch.fingerIndex, touch.position.x));
            });
        }
    }

    std::vector<std::string> heard;
};

TEST_F(InputTest, TapsQuickerThanAFrameAreAllSeenWhereTheyLanded) {
    // Both taps are posted before a single frame runs. The start must keep the place of the
    // landing, 100, though the finger has moved to 102 by then, and the posted id 7 becomes index
    // 0.
    for (const float x : {100.f, 200.f}) {
        Input::PostFingerDown(7, {x, 50});
        Input::PostFingerMove(7, {x + 2, 50});
        Input::PostFingerUp(7, {x + 2, 50});
    }
    RunFrames(5);

    EXPECT_THAT(heard, ElementsAre("start 0 at 100", "tap 0 at 102", "up 0 at 102",
                                   "start 0 at 200", "tap 0 at 202", "up 0 at 202"));
}

TEST_F(InputTest, LosingTheFocusLiftsEveryFingerEvenWithGesturesSwitchedOff) {
    Input::PostFingerDown(1, {100, 50});
    Input::PostFingerDown(2, {200, 50});
    Input::PostFingerMove(1, {400, 50});
    Input::PostFingerMove(2, {500, 50});
    Input::PostKey(KeyCode::LeftControl, true);
    RunFrames(2);

    // Switched off while both fingers are down, which must not keep their lifts from being
    // reported. They have moved 300 units, so no tap is expected.
    Touches::settings().enabled = false;
    Input::PostReleaseAll();
    RunFrames(2);

    EXPECT_THAT(heard,
                ElementsAre("start 0 at 100", "start 1 at 200", "up 0 at 400", "up 1 at 500"));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::IsHeld(KeyCode::LeftControl));
}

}  // namespace
