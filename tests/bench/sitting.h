#pragma once

#include <functional>
#include <string>

#include "tests/bench/entering.h"
#include "tests/bench/measuring.h"
#include "tests/harness/harness.h"

/// The app, freshly started for a child who is well into the game, with every frame timed.
class Sitting final : public Harness, public Object {
public:
    /// In a window, its frames run on the real clock and are timed by it.
    explicit Sitting(int stars = 40, bool inWindow = false);

    /// The thread's milliseconds for each frame, or in a window the wall clock's. The robot's
    /// thinking lies between frames.
    Series frames;

    /// Does something after every so many frames from now on, outside their timing.
    void Every(int frameCount, std::function<void()> action);
    /// Goes there, and forgets the frames that it took.
    void EnterLevel(const std::string& name);
    void EnterMap();
    /// Opens the map, sends its first mission to that level, taps it, and runs into the first
    /// seconds of play, until its Verozeros are in. Gives the frames from the tap until those
    /// seconds were over, and forgets them all.
    Entering EnterFromMap(const std::string& name);
    /// Has the robot play until the level is won. Throws if it cannot.
    void WinLevel();

private:
    double frameStart_ = 0;
};

/// Sends a frame to the graphics driver, textures and all, but has it colour no pixels.
void DrawWithoutPixels();
