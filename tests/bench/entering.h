#pragma once

#include <array>
#include <span>
#include <string>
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

    /// What a frame showed, as its drawing left the curtain.
    enum class Phase { map, closing, shut, opening, play };
    /// Those that show something move: behind the shut curtain the picture stays as it is.
    static constexpr std::array moving{Phase::closing, Phase::opening, Phase::play};
    /// Those that show the level, from the first frame of the curtain's opening on.
    static constexpr std::array showingLevel{Phase::opening, Phase::play};
    static const char* NameOf(Phase phase);

    struct Frame {
        /// The game's real seconds from the tap to the frame's start.
        double seconds = 0;
        /// By the wall clock, and of the main thread.
        double milliseconds = 0, threadMilliseconds = 0;
        Phase phase = Phase::map;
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
    /// By the wall clock, of all, or of those of the phases.
    const Frame& Longest(std::span<const Phase> phases = {}) const;
    double LongestOfThread(std::span<const Phase> phases = {}) const;
    /// Of the frames of those phases, added up.
    int DrawKindsMade(std::span<const Phase> phases) const;
    int PagesLoaded(std::span<const Phase> phases) const;
    /// Seconds from the tap until the curtain was open.
    double openedAfter() const { return openedAfter_; }
    /// Seconds from the first frame drawn behind the shut curtain to the first that showed the
    /// level.
    double shutSeconds() const;

    /// A line for each frame, with the longest of those that move marked.
    std::string Log() const;

private:
    std::vector<Frame> frames_;
    double openedAfter_ = 0;
    /// Of the tap, and of the frame being run, in milliseconds.
    double tapped_ = 0, wallStart_ = 0, threadStart_ = 0;
    int glyphsBefore_ = 0, drawKindsBefore_ = 0, pagesBefore_ = 0;
    bool playing_ = false;
};
