/*
 * Draws a window through the overlay's event, then clicks its button and drags it by its title,
 * checking the picture, the click count and the rectangle.
 */
#include "platform/gui/gui_overlay.h"
#include "tests/platform/render/picture_test.h"

namespace {

using GuiTest = PictureTest;

TEST_F(GuiTest, AWindowIsDrawnClickedAndDragged) {
    Rect window{{20, 20}, {180, 140}};
    int clicks = 0;
    const auto overlay = SceneObject::Create("Console")->Add<GuiOverlay>();
    overlay->onGui.Subscribe(AppLifetime(), [&](Gui& gui) {
        gui.Text({{0, 180}, {200, 200}}, "", {.background = red});
        gui.Window("Console", window, [&] { clicks += gui.Button("Clear"); });
    });
    RunFrames(3);
    EXPECT_THAT(Seen(0, -4.5f), Looks(red));
    EXPECT_THAT(Seen(0, 4.8f), Looks(Color::black));

    Tap(Target::Parse("0.2,0.4"));
    EXPECT_EQ(clicks, 1);
    Drag(Target::Parse("0.5,0.15"), Target::Parse("0.5,0.35"));
    RunFrames(3);
    // The drag covers 0.2 of the height, which is 40 units here, so the top goes from 20 to 60.
    EXPECT_NEAR(window.min.y, 60, 2);
}

}  // namespace
