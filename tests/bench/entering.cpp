/*
 * Measures the frames of entering a level. The constructor does the whole run: it hooks into the
 * harness before and after a frame, taps the pipe, waits for the curtain to open on the level,
 * lets play go on for a while and unhooks. The other methods only evaluate the recorded frames,
 * mostly narrowed to some phases.
 */
#include "tests/bench/entering.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "game/flow/missions/mission_button.h"
#include "game/foundation/scenes/transition_manager.h"
#include "platform/core/time.h"
#include "platform/render/graphics.h"
#include "platform/scene/scenes.h"
#include "platform/text/glyph_atlas.h"
#include "platform/ui/controls/button.h"
#include "tests/bench/measuring.h"
#include "tests/harness/harness.h"

namespace {

// Without a transition manager the curtain does not count as open, so a wait for it goes on.
bool IsCurtainOpen() {
    return TransitionManager::instance && !TransitionManager::instance->IsActive();
}

// The level can be the active scene while the curtain is still moving, and that is not yet play.
bool IsPlaying(const std::string& level) {
    return Scenes::active()->name == level && IsCurtainOpen();
}

/// What the frame just drawn showed: the curtain has drawn it as it is now.
Entering::Phase PhaseDrawn(const std::string& level, bool playing) {
    using Phase = Entering::Phase;
    const auto& curtain = TransitionManager::instance;
    // Play is settled first, since an idle curtain alone could mean either the map or the level.
    // Once playing is set, later frames stay in play whatever the curtain does.
    if (playing || IsPlaying(level)) return Phase::play;
    if (!curtain || !curtain->IsActive()) return Phase::map;
    if (curtain->Covers()) return Phase::shut;
    return curtain->IsOpen() ? Phase::opening : Phase::closing;
}

// No phases stands for all of them, which is what the default argument of Longest relies on.
bool IsAmong(Entering::Phase phase, std::span<const Entering::Phase> phases) {
    return phases.empty() || std::ranges::count(phases, phase) > 0;
}

}  // namespace

const char* Entering::NameOf(Phase phase) {
    // Indexed by the enum's value, so the names must keep the order of Phase.
    constexpr std::array names{"map", "closing", "shut", "opening", "play"};
    return names.at(static_cast<std::size_t>(phase));
}

Entering::Entering(Harness& harness, const Ref<MissionButton>& pipe, const std::string& level) {
    // The counters are running totals, so they are noted before the frame and subtracted after it:
    // 40 glyphs before and 52 after make 12 for this frame.
    harness.beforeFrame.Subscribe(this, [this] {
        wallStart_ = MillisecondsOn(CLOCK_MONOTONIC);
        threadStart_ = MillisecondsOn(threadClock);
        glyphsBefore_ = GlyphAtlas::shared().renderedInFrames();
        drawKindsBefore_ = Graphics::drawKindsMade();
        pagesBefore_ = Graphics::pagesLoadedByFrames();
    });
    harness.afterFrame.Subscribe(this, [this, level] {
        // With the tap at 5000 ms and the frame's start at 5250 ms, seconds is 0.25. The phase is
        // read after drawing, so it tells what the frame left on the screen.
        frames_.push_back(
            {.seconds = (wallStart_ - tapped_) / 1000,
             .milliseconds = MillisecondsOn(CLOCK_MONOTONIC) - wallStart_,
             .threadMilliseconds = MillisecondsOn(threadClock) - threadStart_,
             .phase = PhaseDrawn(level, playing_),
             .glyphsRendered = GlyphAtlas::shared().renderedInFrames() - glyphsBefore_,
             .drawKindsMade = Graphics::drawKindsMade() - drawKindsBefore_,
             .pagesLoaded = Graphics::pagesLoadedByFrames() - pagesBefore_});
    });

    // Taken before the tap, so that the time the tap itself needs is counted in.
    tapped_ = MillisecondsOn(CLOCK_MONOTONIC);
    harness.Tap(pipe->button);
    if (!harness.RunUntil([&] { return IsPlaying(level); }))
        throw Error("The curtain never opened on " + level);
    openedAfter_ = (MillisecondsOn(CLOCK_MONOTONIC) - tapped_) / 1000;
    // From here on the frames are recorded as play without asking the curtain.
    playing_ = true;
    const double opened = Time::realTime();
    // The result is dropped on purpose: unlike the wait for the curtain, falling short of the full
    // play time is no error.
    std::ignore =
        harness.RunUntil([&] { return Time::realTime() - opened >= playSeconds; }, 2 * playSeconds);
    // The handlers write into this object, so they must not stay subscribed once the run is over.
    harness.beforeFrame.Unsubscribe(this);
    harness.afterFrame.Unsubscribe(this);
}

namespace {

/// The frame that takes longest by that clock, of those of the phases, or of all.
const Entering::Frame& LongestBy(const std::vector<Entering::Frame>& frames,
                                 double Entering::Frame::* clock,
                                 std::span<const Entering::Phase> phases) {
    const Entering::Frame* longest = nullptr;
    for (const Entering::Frame& frame : frames) {
        if (!IsAmong(frame.phase, phases)) continue;
        // Only a strictly longer frame takes over, so the first of equals wins. The result points
        // into the caller's vector.
        if (!longest || frame.*clock > longest->*clock) longest = &frame;
    }
    // Phases that no frame had throw here, whereas Sum gives 0 for them.
    if (!longest) throw InvalidOperationError("No frame was run");
    return *longest;
}

int Sum(const std::vector<Entering::Frame>& frames, int Entering::Frame::* count,
        std::span<const Entering::Phase> phases) {
    int sum = 0;
    for (const Entering::Frame& frame : frames) {
        if (IsAmong(frame.phase, phases)) sum += frame.*count;
    }
    return sum;
}

}  // namespace

const Entering::Frame& Entering::Longest(std::span<const Phase> phases) const {
    return LongestBy(frames_, &Frame::milliseconds, phases);
}

double Entering::LongestOfThread(std::span<const Phase> phases) const {
    return LongestBy(frames_, &Frame::threadMilliseconds, phases).threadMilliseconds;
}

int Entering::DrawKindsMade(std::span<const Phase> phases) const {
    return Sum(frames_, &Frame::drawKindsMade, phases);
}

int Entering::PagesLoaded(std::span<const Phase> phases) const {
    return Sum(frames_, &Frame::pagesLoaded, phases);
}

double Entering::shutSeconds() const {
    // The second search starts at the first shut frame, so an earlier opening is not taken for the
    // level. Shut at 0.60 s and shown at 1.45 s gives 0.85. If the curtain was never shut, both
    // searches end at the end and the result is 0.
    const auto shut = std::ranges::find(frames_, Phase::shut, &Frame::phase);
    const auto shown = std::find_if(
        shut, frames_.end(), [](const Frame& frame) { return IsAmong(frame.phase, showingLevel); });
    return shut == frames_.end() || shown == frames_.end() ? 0 : shown->seconds - shut->seconds;
}

std::string Entering::Log() const {
    std::string log = fmt::format("{:>7} {:>7} {:>7}  {:<7} {:>6} {:>5} {:>5}\n", "s", "wall ms",
                                  "main ms", "phase", "glyphs", "draws", "pages");
    // Kept as an address, so that exactly one row is marked even if two frames took equally long.
    // Longest throws if nothing moved, so a log needs at least one such frame.
    const Frame* longest = &Longest(moving);
    for (const Frame& frame : frames_) {
        // A zero is left blank, so the frames that did such work stand out in the columns.
        const auto count = [](int made) { return made > 0 ? fmt::format("{}", made) : ""; };
        log += fmt::format("{:7.3f} {:7.1f} {:7.1f}  {:<7} {:>6} {:>5} {:>5}{}\n", frame.seconds,
                           frame.milliseconds, frame.threadMilliseconds, NameOf(frame.phase),
                           count(frame.glyphsRendered), count(frame.drawKindsMade),
                           count(frame.pagesLoaded),
                           &frame == longest ? "  <- the longest that moves" : "");
    }
    // The clock that a profiler can be told to stamp its samples with.
    return log +
           fmt::format(
               "Glyphs rendered, kinds of draw made first and pages of art loaded by the "
               "frame itself.\nThe curtain was shut for {:.2f} s, and open {:.2f} s after the tap, "
               "which came at {:.6f} s of the monotonic clock.\n",
               shutSeconds(), openedAfter_, tapped_ / 1000);
}
