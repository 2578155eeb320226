#pragma once

#include <filesystem>
#include <string>

#include "tests/bench/measuring.h"
#include "tests/harness/harness.h"

/// A child's way into the game as the program takes it: the app in its window, on the real clock,
/// from its first scene through the splash to the map. The child, well into the game, is made
/// beforehand by a process of its own, so that this one holds only what the program would.
class Walk final : public Harness, public Object {
public:
    /// Starts the app, and runs its first frame.
    Walk();

    /// Makes that child in this data folder, and quits.
    static void MakeChild(const std::filesystem::path& dataDir);

    /// The wall clock's milliseconds, and the main thread's, of each frame since the last time
    /// that they were forgotten.
    Series frames, threadFrames;

    /// Runs until the map is ready and its curtain open. Throws if it never is.
    void ReachMap();

    /// The longest frame from the tap on a pipe until the level's curtain is open.
    struct Entry {
        /// By the wall clock, as the child waits: on a renderer in software, the drawing too.
        double milliseconds = 0;
        /// The main thread's longest.
        double threadMilliseconds = 0;
        int frames = 0;
    };
    /// Sends the map's first mission to that level, taps its pipe, and runs until the level's
    /// curtain is open.
    Entry EnterByPipe(const std::string& level);

private:
    double frameStart_ = 0, threadStart_ = 0;
};
