#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"

class Harness;
class MissionButton;

/// The frames of entering a level by its pipe on the map, as a child meets them: from the tap,
/// through the curtain closing on the map and opening on the level, into the first seconds of
/// play, where the Verozeros come in with their names and the level's texts are first shown.
class Entering final : public Object {
public:
    /// Of play, after the curtain has opened.
    static constexpr double playSeconds = 3;

    struct Frame {
        /// The game's real seconds from the tap to the frame's start.
        double seconds = 0;
        /// By the wall clock, and of the main thread.
        double milliseconds = 0, threadMilliseconds = 0;
        /// "map", "curtain" (closing, shut or opening) or "play".
        const char* phase = "";
        /// Those that the frame rendered itself, holding itself up.
        int glyphsRendered = 0;
        /// Kinds of draw that it made first, for which the graphics driver compiled code, and
        /// pages of art that it loaded itself.
        int drawKindsMade = 0, pagesLoaded = 0;
    };

    /// Taps the pipe, and runs until the level has been played for `playSeconds` with the curtain
    /// open. Throws if it never opens.
    Entering(Harness& harness, const Ref<MissionButton>& pipe, const std::string& level);

    const std::vector<Frame>& frames() const { return frames_; }
    /// By the wall clock, of all, or of those of one phase.
    const Frame& Longest(std::string_view phase = {}) const;
    double LongestOfThread(std::string_view phase = {}) const;
    /// Seconds from the tap until the curtain was open.
    double openedAfter() const { return openedAfter_; }

    /// A line for each frame, with the longest marked.
    std::string Log() const;

private:
    std::vector<Frame> frames_;
    double openedAfter_ = 0;
    /// Of the tap, and of the frame being run, in milliseconds.
    double tapped_ = 0, wallStart_ = 0, threadStart_ = 0;
    int glyphsBefore_ = 0, drawKindsBefore_ = 0, pagesBefore_ = 0;
    const char* phase_ = "map";
};
