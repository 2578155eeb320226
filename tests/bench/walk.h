#pragma once

#include <filesystem>
#include <string>

#include "tests/bench/entering.h"
#include "tests/bench/measuring.h"
#include "tests/harness/harness.h"

/// A child's way into the game as the program takes it: the app in its window, on the real clock,
/// from its first scene through the splash to the map. The child, well into the game but with its
/// stars given rather than counted for the cards, so that its next star brings the first star's
/// card, is made beforehand by a process of its own, so that this one holds only what the program
/// would.
class Walk final : public Harness, public Object {
public:
    /// Starts the app, and runs its first frame.
    Walk();

    /// Makes that child in this data folder, and quits.
    static void MakeChild(const std::filesystem::path& dataDir);

    /// Runs until the map is ready and its curtain open. Throws if it never is.
    void ReachMap();

    /// Sends the map's first mission to that level, taps its pipe, and runs into the first seconds
    /// of play.
    Entering EnterByPipe(const std::string& level);
};
