#include "tests/bench/entering.h"

#include <algorithm>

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

bool IsCurtainOpen() {
    return TransitionManager::instance && !TransitionManager::instance->IsActive();
}

}  // namespace

Entering::Entering(Harness& harness, const Ref<MissionButton>& pipe, const std::string& level) {
    harness.beforeFrame.Subscribe(this, [this, level] {
        wallStart_ = MillisecondsOn(CLOCK_MONOTONIC);
        threadStart_ = MillisecondsOn(threadClock);
        glyphsBefore_ = GlyphAtlas::shared().renderedInFrames();
        drawKindsBefore_ = Graphics::drawKindsMade();
        pagesBefore_ = Graphics::pagesLoadedByFrames();
        if (Scenes::active()->name != level && !IsCurtainOpen()) phase_ = "curtain";
    });
    harness.afterFrame.Subscribe(this, [this] {
        frames_.push_back(
            {.seconds = (wallStart_ - tapped_) / 1000,
             .milliseconds = MillisecondsOn(CLOCK_MONOTONIC) - wallStart_,
             .threadMilliseconds = MillisecondsOn(threadClock) - threadStart_,
             .phase = phase_,
             .glyphsRendered = GlyphAtlas::shared().renderedInFrames() - glyphsBefore_,
             .drawKindsMade = Graphics::drawKindsMade() - drawKindsBefore_,
             .pagesLoaded = Graphics::pagesLoadedByFrames() - pagesBefore_});
    });

    tapped_ = MillisecondsOn(CLOCK_MONOTONIC);
    harness.Tap(pipe->button);
    const auto isPlaying = [&] { return Scenes::active()->name == level && IsCurtainOpen(); };
    if (!harness.RunUntil(isPlaying)) throw Error("The curtain never opened on " + level);
    openedAfter_ = (MillisecondsOn(CLOCK_MONOTONIC) - tapped_) / 1000;
    phase_ = "play";
    const double opened = Time::realTime();
    std::ignore =
        harness.RunUntil([&] { return Time::realTime() - opened >= playSeconds; }, 2 * playSeconds);
    harness.beforeFrame.Unsubscribe(this);
    harness.afterFrame.Unsubscribe(this);
}

namespace {

/// The frame that takes longest by that clock, of those of the phase, or of all.
const Entering::Frame& LongestBy(const std::vector<Entering::Frame>& frames,
                                 double Entering::Frame::* clock, std::string_view phase) {
    const Entering::Frame* longest = nullptr;
    for (const Entering::Frame& frame : frames) {
        if (!phase.empty() && frame.phase != phase) continue;
        if (!longest || frame.*clock > longest->*clock) longest = &frame;
    }
    if (!longest) throw InvalidOperationError("No frame was run");
    return *longest;
}

}  // namespace

const Entering::Frame& Entering::Longest(std::string_view phase) const {
    return LongestBy(frames_, &Frame::milliseconds, phase);
}

double Entering::LongestOfThread(std::string_view phase) const {
    return LongestBy(frames_, &Frame::threadMilliseconds, phase).threadMilliseconds;
}

std::string Entering::Log() const {
    std::string log = fmt::format("{:>7} {:>7} {:>7}  {:<7} {:>6} {:>5} {:>5}\n", "s", "wall ms",
                                  "main ms", "phase", "glyphs", "draws", "pages");
    const Frame* longest = &Longest();
    for (const Frame& frame : frames_) {
        const auto count = [](int made) { return made > 0 ? fmt::format("{}", made) : ""; };
        log += fmt::format("{:7.3f} {:7.1f} {:7.1f}  {:<7} {:>6} {:>5} {:>5}{}\n", frame.seconds,
                           frame.milliseconds, frame.threadMilliseconds, frame.phase,
                           count(frame.glyphsRendered), count(frame.drawKindsMade),
                           count(frame.pagesLoaded), &frame == longest ? "  <- the longest" : "");
    }
    // The clock that a profiler can be told to stamp its samples with.
    return log +
           fmt::format(
               "Glyphs rendered, kinds of draw made first and pages of art loaded by the "
               "frame itself.\nThe curtain was open {:.2f} s after the tap, which came at {:.6f} s "
               "of the monotonic clock.\n",
               openedAfter_, tapped_ / 1000);
}
